#pragma once

#include <string>
#include <string_view>

namespace halvek {

/// The first of "PATH.damaged-1", "PATH.damaged-2" and so on that is free.
std::string NextAsidePath(const std::string& path);

/// Gives the file new contents in one step: whenever the game or the machine stops, the file holds either
/// the old contents or the new. Throws on failure.
void ReplaceFile(const std::string& path, std::string_view contents);

} // namespace halvek
