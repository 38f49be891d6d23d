/*
 * Joins texts and takes a file name out of a web address. The address goes through three stages:
 * its path is cut out, percent escapes are decoded, and the last segment is kept. Text that is no
 * absolute address is logged, while a refused segment gives an empty result silently.
 */
#include "foundation/util/string_extensions.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "foundation/util/debug.h"

namespace halvek::StringExtensions {
namespace {

std::optional<std::string_view> PathOfAbsoluteUrl(std::string_view url) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view AFTER_SCHEME = "://";

    // The query and fragment go first, so a slash or "://" inside them is not taken for part of
    // the address.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t schemeEnd = url.find(AFTER_SCHEME);
    if (schemeEnd == url.npos || url.find_first_of(LETTERS) != 0 || url.find_first_of(":/ ") != schemeEnd) {
        return std::nullopt;
    }
    const std::size_t pathStart = url.find('/', schemeEnd + AFTER_SCHEME.size());
    return pathStart == url.npos ? std::string_view() : url.substr(pathStart);
}

std::string DecodePercentEscapes(std::string_view text) {
    constexpr std::size_t ESCAPE_LENGTH = 3;
    std::string decoded;
    while (!text.empty()) {
        const bool mayBeEscape = text.front() == '%' && text.size() >= ESCAPE_LENGTH;
        // A percent sign without a parsable pair stays as it is: "a%20b%" becomes "a b%". The
        // result is not decoded again, so "%2541" ends as "%41".
        const auto byte = mayBeEscape ? ParseExact<unsigned char>(text.substr(1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? ESCAPE_LENGTH : 1);
    }
    return decoded;
}

} // namespace

std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter) {
    return Format("{0}{1}{2}", source, source.empty() || add.empty() ? "" : delimeter, add);
}

std::string GetFileNameFromUrl(std::string_view url) {
    const std::optional<std::string_view> encodedPath = PathOfAbsoluteUrl(url);
    if (!encodedPath) {
        Debug::LogErrorFormat("StringExtensions.GetFileNameFromUrl({0}) is failed!", url);
        return {};
    }
    // Decoding comes first, or an escaped slash would survive into the name.
    const std::string path = DecodePercentEscapes(*encodedPath);
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    // The dot names stand for folders, and a null character would end the name early in C
    // interfaces.
    return name == "." || name == ".." || name.find('\0') != name.npos ? "" : name;
}

} // namespace halvek::StringExtensions
