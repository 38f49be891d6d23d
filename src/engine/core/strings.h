#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvek {

std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t\r\n");

enum class EmptyParts { Keep, Drop };
std::vector<std::string> SplitAt(std::string_view text, char delimiter, EmptyParts empties);

/// Safe anywhere in an address: everything but letters and digits becomes "%XX".
std::string PercentEncoded(std::string_view text);

/// The number that the text spells from end to end; none for anything else, or one out of range. An integer
/// may be given a base.
template <class Number>
std::optional<Number> ParseExact(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// For what people write: as `ParseExact`, but blanks around the number and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseExact<Number>(text);
}

} // namespace halvek
