#pragma once

#include "engine/text/text_style.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace halvek {

/// How one glyph is to be rasterised. Fractions are in quarters of a pixel.
struct GlyphShape {
    static constexpr int kSubpixels = 4;

    char32_t character = 0;
    int pixelSize = 0;
    /// How far the shape is grown on every side, to make an outline.
    int outline = 0;
    /// How far right of a whole pixel the pen stands.
    int shift = 0;
};

/// The coverage of a glyph, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face and weight of Noto Sans CJK, found among the system's fonts and opened on first use.
class Font {
public:
    /// Throws, saying what to install, when the system lacks the font.
    static Font& Get(FontFace face, bool bold);

    Font(FontFace face, bool bold);

    bool Has(char32_t character) const;

    /// How far a character moves the pen, as a fraction of the font size.
    float Advance(char32_t character);

    GlyphImage Rasterise(const GlyphShape& shape);

private:
    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
    std::unordered_map<char32_t, float> _advances;
    int _pixelSize = 0;
};

} // namespace halvek
