#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// Turns an expanded description into objects on the shelf. It works in two passes, since a field may refer
/// to any object of the tree, or to a template that refers back to this one.
class TreeBuilder final : private JsonReader {
public:
    /// `source` names the description in error messages.
    TreeBuilder(std::string source, Json description);

    Object& CreateObjects(std::string name);
    void ReadFields();

private:
    struct PendingComponent {
        Component* component;
        std::string_view key;
        const Json* fields;
    };

    Object& CreateObject(std::string name, const Json& node, Object& parent);
    void SetProperty(Object& object, const std::string& key, const Json& value);
    void AddComponent(Object& object, const std::string& key, const Json& fields);
    void ReadComponent(const PendingComponent& pending);

    template <class Work>
    void Guard(const Object& object, std::string_view key, Work work) const;

    Object* holder() const override { return _holder; }
    void ReadReference(AnyValue reference, const Json& json) override;

    std::string _source;
    Json _description;
    std::vector<PendingComponent> _pending;
    Object* _holder = nullptr;
};

} // namespace halvek
