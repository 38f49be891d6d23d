/*
 * Fills lines greedily: BreakLines calls TakeLine for one line after another, each starting where
 * the last ended, so every glyph, spaces and line feeds included, lands in exactly one line.
 * TakeLine asks MayBreakBetween about neighbouring glyphs and goes back to the latest allowed
 * break once ink passes the limit.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>

namespace halvek {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）」』》】…％,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『《【(";

/// A box sized from a measurement must hold the text despite rounding.
constexpr float kWrapTolerance = 0.01f;

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF60);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    // Digits sort below 'A', so "3-5" stays whole while "well-known" may break.
    if (before == U'-') return after >= U'A';
    if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
    return kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

/// The longest line that can start at `begin`. It takes at least one glyph, however narrow the box.
TextLine TakeLine(std::span<const TextLayout::Glyph> glyphs, std::size_t begin, float limit) {
    TextLine line{begin, begin};
    std::optional<TextLine> atLastBreak;
    float pen = 0.0f;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = glyphs[i];
        const bool endsLine = glyph.character == U'\n';
        const bool hasInk = !endsLine && !IsBreakingSpace(glyph.character);
        // Saved before this glyph joins. With limit 5 and advances of 1, "ab cdef" saves glyphs 0
        // to 2, width 2, at the c; the e takes the pen to 6 and that saved line is returned.
        if (i > begin && MayBreakBetween(glyphs[i - 1].character, glyph.character)) atLastBreak = line;

        pen += glyph.advance;
        // Spaces may hang past the limit. The first glyph is exempt, or BreakLines would never
        // advance.
        if (hasInk && i > begin && pen > limit + kWrapTolerance) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.end = i + 1;
        line.fontSize = std::max(line.fontSize, glyph.size);
        if (hasInk) line.width = pen;
        if (endsLine) break;
    }
    return line;
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const TextLayout::Glyph> glyphs, float width) {
    std::vector<TextLine> lines;
    for (std::size_t next = 0; next < glyphs.size(); next = lines.back().end) {
        lines.push_back(TakeLine(glyphs, next, width));
    }
    // A line feed belongs to the line it ends, so the empty line behind it is added here.
    if (glyphs.empty() || glyphs.back().character == U'\n') lines.push_back({glyphs.size(), glyphs.size()});
    return lines;
}

} // namespace halvek
