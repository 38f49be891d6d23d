#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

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

    /// A character with its pen position on the baseline, as the layout works it out.
    struct Glyph {
        char32_t character = 0;
        Vector2 pen;
        float advance = 0.0f;
        float size = 0.0f;
        bool bold = false;
        std::optional<Color> color;
    };
    /// A glyph as it is kept to be drawn: what drawing reads of it, in less than half the room, so that a
    /// drawn text is read from few cache lines. A glyph with a colour of its own has it in `ColorOf`.
    struct PlacedGlyph {
        char32_t character = 0;
        Vector2 pen;
        float size = 0.0f;
        bool bold = false;
        bool colored = false;
    };

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs.Glyphs(); }
    /// The colour of the glyph with this number, where it has one of its own.
    std::optional<Color> ColorOf(std::size_t glyph) const;

private:
    /// The passes that paint a text, in the order of their rows of glyph memories: the body's first, which
    /// every text paints, then the outline's, so that the rows a text paints lie side by side.
    enum Pass { kBody, kOutline, kShadow, kPassCount };

    /// The glyphs in one block with, behind them, what each found in the atlas when last painted: a row of
    /// glyphs for each pass. A drawn text reads both, and the glyphs never change once laid out. Behind the
    /// memories come the glyphs' own colours, for a text where any has one. A short text, such as a damage
    /// number, keeps its block inside the layout, so that drawing it reads on from its label's own lines
    /// rather than from a heap block of its own as well.
    class GlyphBlock {
    public:
        /// Enough for six glyphs without colours of their own.
        static constexpr std::size_t kInlineBytes = 272;

        GlyphBlock() = default;
        /// The memories start out empty.
        explicit GlyphBlock(std::span<const Glyph> glyphs);
        /// The block moved from is left empty, as the rest of its text is not moved along with the block:
        /// drawn, it would paint the glyphs of another text from memories of another generation.
        GlyphBlock(GlyphBlock&& other) noexcept { *this = std::move(other); }
        GlyphBlock& operator=(GlyphBlock&& other) noexcept {
            if (this == &other) return *this;
            _heap = std::move(other._heap);
            _count = std::exchange(other._count, 0);
            // All of it, as copying bytes brings the glyphs, memories and colours along with them.
            if (!_heap) std::memcpy(_inline, other._inline, kInlineBytes);
            return *this;
        }

        std::size_t size() const { return _count; }
        std::span<const PlacedGlyph> Glyphs() const {
            return {std::launder(reinterpret_cast<const PlacedGlyph*>(Bytes())), _count};
        }
        /// A colour for each glyph, of which only those of glyphs `colored` are set. Only for a block where
        /// a glyph is.
        const Color* Colors() const {
            return std::launder(reinterpret_cast<const Color*>(Bytes() + ColorsAt(_count)));
        }
        /// The row of `pass`, for as many glyphs; the rows are the block's own, changed while the text draws.
        /// Only for a block that holds glyphs.
        GlyphAtlas::Remembered* Memories(Pass pass) const {
            std::byte* const first = Bytes() + MemoriesAt(_count);
            return std::launder(reinterpret_cast<GlyphAtlas::Remembered*>(first)) + pass * _count;
        }

    private:
        /// Behind the glyphs, where a memory may start.
        static std::size_t MemoriesAt(std::size_t count) {
            constexpr std::size_t align = alignof(GlyphAtlas::Remembered);
            return (count * sizeof(PlacedGlyph) + align - 1) / align * align;
        }
        /// Behind the memories, where the colours start.
        static std::size_t ColorsAt(std::size_t count) {
            constexpr std::size_t align = alignof(Color);
            const std::size_t end = MemoriesAt(count) + kPassCount * count * sizeof(GlyphAtlas::Remembered);
            return (end + align - 1) / align * align;
        }

        std::byte* Bytes() const { return _heap ? _heap.get() : _inline; }

        /// Empty for a block that fits inside.
        std::unique_ptr<std::byte[]> _heap;
        std::size_t _count = 0;
        alignas(GlyphAtlas::Remembered) mutable std::byte _inline [kInlineBytes] {};
    };

    // What drawing reads comes first, so that it finds it on few cache lines, and the glyphs of a short text
    // follow on.
    // Remembered to notice a text that is being zoomed.
    mutable std::int64_t _drawnFrame = -2;
    mutable float _drawnScale = 1.0f;
    FontFace _face = FontFace::Korean;
    /// The atlas's generation that the memories belong to.
    mutable std::uint32_t _rememberedIn = 0;
    GlyphBlock _glyphs;

    Vector2 _size;
    Vector2 _endPen;
    int _lineCount = 0;
    float _fontSize = 0.0f;
};

} // namespace halvek
