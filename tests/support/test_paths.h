#pragma once

#include <string>

namespace halvek {

/// A path below the root of the source tree.
std::string SourcePath(const std::string& relative);

/// A path below the build folder; the baked content is in "content".
std::string BuildPath(const std::string& relative);

/// The cmake that made the build folder, and so can install from it.
std::string CMakeCommand();

} // namespace halvek
