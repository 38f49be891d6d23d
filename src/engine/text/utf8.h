#pragma once

#include <string>
#include <string_view>

namespace halvek {

/// Reads the character at `position` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace halvek
