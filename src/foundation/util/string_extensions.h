#pragma once

#include <string>
#include <string_view>

namespace halvek::StringExtensions {

/// Joins two texts; the delimiter appears only when neither is empty.
std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter);

/// The decoded last segment of an absolute address, safe to use as the name of a file in a folder.
/// Empty for any other text, and for a segment that would not name such a file.
std::string GetFileNameFromUrl(std::string_view url);

} // namespace halvek::StringExtensions
