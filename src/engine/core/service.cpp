/*
 * Keeps the throw and its message out of the `Service` template, whose header then needs neither.
 */
#include "engine/core/service.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace halvek {

void ThrowMissingService(const std::type_info& interface) {
    throw std::logic_error("no " + TypeName(interface) + " is installed");
}

} // namespace halvek
