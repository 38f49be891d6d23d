/*
 * Clones an object tree in two passes: first all objects and components are built on the scene's
 * shelf, noting which clone stands for which original, then the described fields are copied. A
 * copied reference is looked up in those notes, so one into the original tree is turned to the
 * clone and another is kept. Last, the clone is moved off the shelf to its place.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/scene.h"

namespace halvek {
namespace {

/// Builds the whole tree of a clone before it copies any field, so that every reference has somewhere to go.
class Cloner {
public:
    Object& Clone(const Object& original) {
        Object& clone = CloneTree(original, Scene::Shelf());
        for (const auto& [from, to] : _components) {
            Copy(to->AsValue(), from->AsValue().address);
            to->SetEnabled(from->enabled());
        }
        return clone;
    }

private:
    Object& CloneTree(const Object& original, Object& parent) {
        Object& clone = *Object::Create(original.name(), parent, original.transform().typeInfo());
        clone.SetLayer(original.layer());
        clone.SetActive(original.activeSelf());
        _counterparts.emplace(&original, &clone);

        for (Component& from : original.components()) {
            const TypeInfo& type = from.typeInfo();
            // The transform came with `Object::Create`, so it is paired with the original's and
            // not added again.
            Component& to = type.isTransform ? clone.transform() : clone.AddComponent(type);
            _counterparts.emplace(&from, &to);
            _components.emplace_back(&from, &to);
        }
        for (const Object& child : original.children()) CloneTree(child, clone);
        return clone;
    }

    void Copy(AnyValue to, void* from) const {
        using enum TypeInfo::Kind;
        const TypeInfo& type = *to.type;
        if (type.assign) return type.assign(to.address, from);

        if (type.kind == Reference) {
            Tracked* target = type.referent(from);
            // A reference to a child of the original finds that child's clone; a target outside
            // the tree, or null, is not in the map and is passed on as it is.
            const auto counterpart = _counterparts.find(target);
            type.refer(to.address, counterpart == _counterparts.end() ? target : counterpart->second);
        } else if (type.kind == Record) {
            CopyRecord(to, from);
        } else {
            CopyContainer(to, from);
        }
    }

    void CopyRecord(AnyValue to, void* from) const {
        to.type->ForEachField(to.address, [&](std::string_view, AnyValue field) {
            // Both records have the same type, so a field that lies 24 bytes into `to` is read 24
            // bytes into `from`.
            const auto offset = static_cast<std::byte*>(field.address) - static_cast<std::byte*>(to.address);
            Copy(field, static_cast<std::byte*>(from) + offset);
        });
        if (to.type->afterRead) to.type->afterRead(to.address);
    }

    void CopyContainer(AnyValue to, void* from) const {
        const TypeInfo& type = *to.type;
        const std::size_t count = type.count(from);
        // Makes room before `at` is asked for a place; a type with `insert` gets each element
        // under its key instead.
        if (type.resize) type.resize(to.address, count);
        for (std::size_t i = 0; i < count; ++i) {
            void* element =
                type.insert ? type.insert(to.address, type.keyAt(from, i)) : type.at(to.address, i);
            Copy({element, &type.element()}, type.at(from, i));
        }
    }

    std::unordered_map<const Tracked*, Tracked*> _counterparts;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace

Ref<Object> Instantiate(const Object& original, Ref<Object> parent) {
    Object& clone = Cloner().Clone(original);
    // Goes to the top of the scene even when there is a parent, so an active clone gets its first
    // callbacks although that parent may be inactive.
    clone.SetParent({}, Keep::Local);
    if (parent) clone.SetParent(parent, Keep::Local);
    return clone;
}

Ref<Object> InstantiateInactive(const Object& original, Ref<Object> parent) {
    Object& clone = Cloner().Clone(original);
    // Switched off before the move, so that it stays inactive even under an active parent.
    clone.SetActive(false);
    clone.SetParent(parent, Keep::Local);
    return clone;
}

} // namespace halvek
