#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace halvek {

/// The number that a whole text spells, blanks around it aside. None for anything else, or one out of range.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

enum class EmptyParts { Keep, Drop };

inline std::vector<std::string> SplitAt(std::string_view text, char delimiter, EmptyParts empties) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find(delimiter, start), text.size());
        if (end > start || empties == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
    }
    return parts;
}

/// A list's records are all read within one frame, so a server cannot name more than this.
inline constexpr std::size_t kMostListedIds = 100;

/// The entries that are numbers above 0, each once, in order.
template <class Id>
std::vector<Id> ListedIds(const std::vector<std::string>& entries) {
    std::vector<Id> ids;
    for (const std::string& entry : entries) {
        const Id id = ParseWhole<Id>(entry).value_or(0);
        if (id > 0 && std::ranges::count(ids, id) == 0) ids.push_back(id);
        if (ids.size() == kMostListedIds) break;
    }
    return ids;
}

} // namespace halvek
