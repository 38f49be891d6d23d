#pragma once

#include <map>
#include <string>
#include <string_view>

namespace halvek {

/// Expands the source of a table into the plain JSON that the game reads: presets, rows for every element,
/// ranges of rows and named curves, as docs/content.md describes them. Gives the text of each resulting
/// table by its name, and throws when the source or the curves are at fault.
std::map<std::string, std::string> ExpandTable(const std::string& name, std::string_view source,
                                               std::string_view curves);

} // namespace halvek
