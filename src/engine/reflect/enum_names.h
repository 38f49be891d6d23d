#pragma once

#include <optional>

#include "engine/core/for_each_macro.h"
#include "engine/reflect/type.h"

#define HALVEK_ENUMERATOR(Enum, name) {#name, static_cast<std::int64_t>(Enum::name)},

/// Lets content spell an enumeration's values by name as well as by number. It stands at namespace scope,
/// in the header that declares the enumeration.
#define HALVEK_ENUM(Enum, ...)                                                             \
    [[maybe_unused]] inline const std::vector<::halvek::Enumerator>& EnumeratorsOf(Enum) { \
        static const std::vector<::halvek::Enumerator> enumerators{                        \
            HALVEK_FOR_EACH(HALVEK_ENUMERATOR, Enum, __VA_ARGS__)};                        \
        return enumerators;                                                                \
    }                                                                                      \
    static_assert(std::is_enum_v<Enum>)

namespace halvek {

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorsOf(value);
};

/// The name of a value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const Enumerator& enumerator : EnumeratorsOf(value)) {
        if (enumerator.value == static_cast<std::int64_t>(value)) return std::string(enumerator.name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorsOf(E{})) {
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

} // namespace halvek
