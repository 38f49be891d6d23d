#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace halvek {

class DrawList;

/// A UTF-8 text broken into lines and placed in a box. The layout is the same at every resolution and needs
/// no graphics device; glyphs are rasterised when drawn, at the size they then have on screen.
class TextLayout {
public:
    TextLayout() = default;

    /// Text that does not fit spills out of the box, away from its anchor.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size a text asks for at its full font size: unwrapped, or wrapped at `width` if the style wraps.
    static Vector2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = {});

    /// The width of the longest line and the height of all of them.
    Vector2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }

    /// The font size after shrinking.
    float FontSize() const { return _fontSize; }

    /// A rectangle of no width, as high as its line, in front of the character with this number (tags are
    /// not counted), or after the last one.
    Rect Caret(std::size_t character) const;

    /// Obeys the list's clip rectangle but not its opacity, which the caller folds into the paint.
    void Draw(DrawList& list, const Matrix4& localToWorld, const TextPaint& paint) const;

    /// A character with its pen position on the baseline.
    struct Glyph {
        char32_t character = 0;
        Vector2 pen;
        float advance = 0.0f;
        float size = 0.0f;
        bool bold = false;
        std::optional<Color> color;
    };

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

private:
    // What drawing reads comes first, so that it finds it on few cache lines.
    std::vector<Glyph> _glyphs;
    /// What each glyph found in the atlas when last painted: a row of glyphs for each pass. Made by the first
    /// draw, and as long as the glyphs, which never change: a pointer is all that a drawn text reads of it.
    mutable std::unique_ptr<GlyphAtlas::Remembered[]> _remembered;
    // Remembered to notice a text that is being zoomed.
    mutable std::int64_t _drawnFrame = -2;
    mutable float _drawnScale = 1.0f;
    FontFace _face = FontFace::Korean;
    /// The atlas's generation that the memories belong to.
    mutable std::uint32_t _rememberedIn = 0;

    Vector2 _size;
    Vector2 _endPen;
    int _lineCount = 0;
    float _fontSize = 0.0f;
};

} // namespace halvek
