#pragma once

#include "engine/text/text_layout.h"

namespace halvek {

/// Turns a text into glyphs with their size, weight, colour and advance, not yet placed. Anything between
/// angle brackets that is not a tag of `TextStyle::richText` stays in the text.
std::vector<TextLayout::Glyph> ReadRichText(std::string_view text, const TextStyle& style);

} // namespace halvek
