#pragma once

#include "engine/text/text_layout.h"

#include <span>

namespace halvek {

/// A run of glyphs that share a baseline.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at which it was wrapped.
    float width = 0.0f;
    /// That of its largest glyph; 0 for the empty line after a final line break.
    float fontSize = 0.0f;
    /// It ends inside a word that is longer than a whole line.
    bool splitsWord = false;
};

/// Breaks at line feeds and wherever a line would pass `width`: after spaces and hyphens, and between Han
/// characters unless that strands punctuation. Korean keeps its words whole. There is always a line.
std::vector<TextLine> BreakLines(std::span<const TextLayout::Glyph> glyphs, float width);

} // namespace halvek
