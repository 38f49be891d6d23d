#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvek {

struct TypeInfo;

/// Finds the class that a "$type" names. Only registered classes can be named, and nothing is ever loaded.
///
/// Data files give the bare class name. Written JSON gives the full form, "Velgrin.Name, Halvek".
class JsonSerializationBinder {
public:
    static constexpr std::string_view GAME_NAMESPACE = "Velgrin.";
    static constexpr std::string_view GAME_MODULE = "Halvek";

    static const JsonSerializationBinder Instance;

    /// Null for a bare name that no class has. With a module, a name that cannot be found throws `JsonError`.
    const TypeInfo* BindToType(std::optional<std::string> assemblyName, std::string typeName) const;

    /// The same for the whole text of a "$type".
    const TypeInfo* Bind(std::string_view text) const;

    static std::string FullName(const TypeInfo& type);

private:
    struct TypeNameKey {
        std::optional<std::string> AssemblyName;
        std::string TypeName;

        auto operator<=>(const TypeNameKey&) const = default;
    };

    template <class Key, class Value>
    class ThreadSafeStore;

    static const TypeInfo* GetTypeFromTypeNameKey(const TypeNameKey& key);
};

} // namespace halvek
