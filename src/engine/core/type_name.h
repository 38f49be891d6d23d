#pragma once

#include <string>
#include <typeinfo>

namespace halvek {

/// A type's name as the source spells it, without namespaces: "Stage::Wave".
std::string TypeName(const std::type_info& type);

} // namespace halvek
