#pragma once

#include "engine/core/format.h"
#include "engine/reflect/enum_names.h"

/// The text lookup of the tank descriptions. It hands keys back as they are, for the screen to translate.
namespace halvek::Nls {

inline std::string Str(std::string_view key) {
    return std::string(key);
}

template <NamedEnum E>
std::string Str(E value, [[maybe_unused]] std::string_view qualifier = {}) {
    return EnumName(value);
}

template <class... Arguments>
std::string Format(std::string_view key, const Arguments&... arguments) {
    return halvek::Format(key, arguments...);
}

} // namespace halvek::Nls
