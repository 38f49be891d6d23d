/*
 * Reads UTF-8 text once from front to back, turning each code point into a glyph and each
 * recognised tag into a change of the open tags. ReadRichText offers every position to TakeTag
 * first, and what that refuses is read as plain characters. The innermost open size and colour
 * apply to each glyph; without one, the style's size holds and the colour stays unset.
 */
#include "engine/text/rich_text.h"

#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace halvek {
namespace {

// Notices and mail come from outside, so a tag may ask for anything.
constexpr float kSmallestTagSize = 1.0f;
constexpr float kLargestTagSize = 96.0f;
// In bytes, with both brackets. It bounds the search for '>', so a text full of '<' is not scanned
// to its end at each one.
constexpr std::size_t kLongestTag = 24;

constexpr float kSpacesPerTab = 4.0f;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"},  {"black", "#000000"}, {"grey", "#808080"},    {"red", "#ff0000"},
    {"green", "#008000"},  {"lime", "#00ff00"},  {"blue", "#0000ff"},    {"yellow", "#ffff00"},
    {"orange", "#ffa500"}, {"cyan", "#00ffff"},  {"magenta", "#ff00ff"}, {"purple", "#800080"},
};

std::optional<Color> ParseTagColor(std::string_view value) {
    for (const auto& [name, hex] : kColorNames) {
        if (value == name) value = hex;
    }
    return Color::Parse(value);
}

std::optional<float> ParseTagSize(std::string_view value) {
    const auto size = ParseExact<float>(value);
    if (!size) return {};
    // Written so that a NaN, which fails the comparison, becomes the smallest size. 200 gives 96
    // and 0.5 gives 1.
    return *size > kSmallestTagSize ? std::min(*size, kLargestTagSize) : kSmallestTagSize;
}

/// The tags that are open at some point of a text.
struct OpenTags {
    std::vector<float> sizes;
    std::vector<Color> colors;
    // A count, so that in "<b><b>x</b>y</b>" the y is still bold. It stops at 0, or a stray "</b>"
    // would cancel a later "<b>".
    int bold = 0;

    /// False when `tag` is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("size=")) return Open(sizes, ParseTagSize(tag.substr(5)));
        if (tag.starts_with("color=")) return Open(colors, ParseTagColor(tag.substr(6)));
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag != "b" && tag != "/b") return false;
        bold = std::max(0, tag == "b" ? bold + 1 : bold - 1);
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that can't be parsed opens nothing, and the false result leaves its tag visible
        // in the text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open is still taken out of the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }
};

/// Applies the tag that `text` begins with and returns its length, or 0 when there is none.
std::size_t TakeTag(std::string_view text, OpenTags& tags) {
    if (text.front() != '<') return 0;
    const std::size_t close = text.substr(0, kLongestTag).find('>');
    return close != std::string_view::npos && tags.Apply(text.substr(1, close - 1)) ? close + 1 : 0;
}

float AdvanceOf(char32_t character, Font& font) {
    // Tested first, as a tab is itself below the space and would get no width.
    if (character == U'\t') return font.Advance(U' ') * kSpacesPerTab;
    return character < U' ' ? 0.0f : font.Advance(character);
}

} // namespace

std::vector<TextLayout::Glyph> ReadRichText(std::string_view text, const TextStyle& style) {
    std::vector<TextLayout::Glyph> glyphs;
    glyphs.reserve(text.size());
    OpenTags tags;
    for (std::size_t position = 0; position < text.size();) {
        if (const std::size_t length = style.richText ? TakeTag(text.substr(position), tags) : 0) {
            position += length;
            continue;
        }
        TextLayout::Glyph& glyph = glyphs.emplace_back();
        glyph.character = NextCodePoint(text, position);
        glyph.size = tags.sizes.empty() ? style.size : tags.sizes.back();
        glyph.bold = style.bold || tags.bold > 0;
        // Needs the size and weight set above: the font is chosen by weight, and its advance is
        // scaled by the size.
        glyph.advance = AdvanceOf(glyph.character, Font::Get(style.face, glyph.bold)) * glyph.size;
        if (!tags.colors.empty()) glyph.color = tags.colors.back();
    }
    return glyphs;
}

} // namespace halvek
