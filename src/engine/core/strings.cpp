/*
 * Cuts and escapes text byte by byte; `Trimmed` returns a view into the caller's text, the others
 * return copies.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace halvek {

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    // When every character is blank the search gives npos, which `min` turns into the whole
    // length; below, npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> SplitAt(std::string_view text, char delimiter, EmptyParts empties) {
    std::vector<std::string> parts;
    // `<=` lets a last empty part through: "a," gives "a" and "" under `Keep`.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find(delimiter, start), text.size());
        if (end > start || empties == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
    }
    return parts;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        encoded +=
            std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace halvek
