/*
 * Builds the log text for a handler from its addresses and argument types. Without arguments the
 * angle brackets are left out, and a null target leaves its square brackets empty.
 */
#include "foundation/events/event_ex.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace halvek::EventEx {

std::string HandlerLogText(const void* target, const void* method,
                           std::initializer_list<const std::type_info*> arguments) {
    std::vector<std::string> names;
    for (const std::type_info* argument : arguments) names.push_back(TypeName(*argument));
    return fmt::format("'EventOn{} : Target = [{}], Method = [{}]'",
                       names.empty() ? "" : fmt::format("<{}>", fmt::join(names, ", ")),
                       target ? fmt::format("{}", target) : "", method);
}

} // namespace halvek::EventEx
