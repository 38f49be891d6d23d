/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is not a Unicode
 * scalar value, in both directions.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace halvek {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The count of leading one bits is the sequence length; a single one marks a continuation
    // byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts from it.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[position++] & 0x3F);
    }
    // The length check refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    return EncodedLength(character) == length && IsScalarValue(character) ? character : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += NextCodePoint(text, position);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        if (!IsScalarValue(character)) character = kReplacementCharacter;
        const int following = EncodedLength(character) - 1;
        // With two bytes following, the shift gives 0x3FE0, and the cast keeps the lead marker
        // 0xE0.
        const unsigned marker = following == 0 ? 0 : 0xFF80u >> following;
        bytes += static_cast<char>(marker | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace halvek
