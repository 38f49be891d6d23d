/*
 * Demangles a type's name through the C++ ABI, then cuts listed prefixes wherever they occur,
 * template arguments included.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace halvek {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `std::free`. On failure it returns
    // null and the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view prefix : {"halvek::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

} // namespace halvek
