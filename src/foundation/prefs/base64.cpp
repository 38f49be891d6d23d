/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions. Encoding cannot be refused
 * here, while decoding checks length, padding and alphabet before the library sees the text.
 */
#include "foundation/prefs/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace halvek::Base64 {
namespace {

constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_CHARACTERS = 4;
constexpr std::size_t MOST_PADDING = 2;

bool IsInAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(ByteView bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The library also
    // writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARACTERS, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> TryDecode(std::string_view text) {
    // The library skips blanks and takes padding for zeros, so the text is checked here.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // A text of nothing but "=" leaves no digits, so "====" counts 4 paddings and is refused.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % GROUP_CHARACTERS != 0 || padding > MOST_PADDING) return std::nullopt;
    if (!std::ranges::all_of(digits, IsInAlphabet)) return std::nullopt;

    Bytes bytes(text.size() / GROUP_CHARACTERS * GROUP_BYTES);
    if (!text.empty() &&
        EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // The library counts padding as zero bytes: "TQ==" fills 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes Decode(std::string_view text) {
    std::optional<Bytes> bytes = TryDecode(text);
    if (!bytes) throw std::runtime_error("The input is not a valid Base64 text.");
    return std::move(*bytes);
}

} // namespace halvek::Base64
