#include "engine/text/text_layout.h"

#include "engine/math/lanes.h"
#include "engine/render/draw_list.h"
#include "engine/render/vertex.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/line_breaker.h"
#include "engine/text/rich_text.h"
#include "engine/time/time.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <type_traits>

namespace halvek {
namespace {

// In font sizes. The font's own metrics leave room for stacked accents, far too much for a button; these
// put capitals, digits and Han characters in the middle of their line.
constexpr float kLineAscent = 1.0f;
constexpr float kLineDescent = 0.25f;

/// The blank above and below the ink, which may hang out of the box before a text counts as too high.
constexpr float kLineSlack = 0.25f;
constexpr float kShrinkFactor = 0.95f;
constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

/// Glyphs broken into lines, at a size that can still shrink.
struct TextBlock {
    std::vector<TextLayout::Glyph> glyphs;
    std::vector<TextLine> lines;
    float fontSize;
    float lineSpacing;
    float wrapWidth;

    TextBlock(std::string_view text, const TextStyle& style, float width)
        : glyphs(ReadRichText(text, style)),
          fontSize(style.size),
          lineSpacing(style.lineSpacing),
          wrapWidth(style.wrap ? width : kUnlimitedWidth) {
        lines = BreakLines(glyphs, wrapWidth);
    }

    float SizeOf(const TextLine& line) const { return line.fontSize > 0.0f ? line.fontSize : fontSize; }

    /// From the baseline of the line before, or from the top for the first.
    float DropTo(std::size_t line) const {
        const float ascent = SizeOf(lines[line]) * kLineAscent;
        return line == 0 ? ascent : (SizeOf(lines[line - 1]) * kLineDescent + ascent) * lineSpacing;
    }

    Vector2 Size() const {
        Vector2 size(0.0f, SizeOf(lines.back()) * kLineDescent);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            size.x = std::max(size.x, lines[line].width);
            size.y += DropTo(line);
        }
        return size;
    }

    bool Fits(const Rect& box) const {
        const Vector2 size = Size();
        return size.x <= box.width + fontSize * 0.01f && size.y <= box.height + fontSize * kLineSlack &&
               std::ranges::none_of(lines, &TextLine::splitsWord);
    }

    void Resize(float newFontSize) {
        const float factor = newFontSize / fontSize;
        for (TextLayout::Glyph& glyph : glyphs) {
            glyph.size *= factor;
            glyph.advance *= factor;
        }
        fontSize = newFontSize;
        lines = BreakLines(glyphs, wrapWidth);
    }
};

/// The share of the spare room that lies left of the text and above it.
Vector2 SpareRoomShare(TextAnchor anchor) {
    const int cell = static_cast<int>(anchor);
    return {cell % 3 * 0.5f, cell / 3 * 0.5f};
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : _face(style.face) {
    TextBlock block(text, style, box.width);
    while (style.minSize > 0.0f && block.fontSize > style.minSize && !block.Fits(box)) {
        block.Resize(std::max(style.minSize, block.fontSize * kShrinkFactor));
    }
    _size = block.Size();
    _lineCount = static_cast<int>(block.lines.size());
    _fontSize = block.fontSize;

    const Vector2 share = SpareRoomShare(style.anchor);
    Vector2 pen(0.0f, box.y + box.height - (box.height - _size.y) * share.y);
    for (std::size_t number = 0; number < block.lines.size(); ++number) {
        const TextLine& line = block.lines[number];
        pen = Vector2(box.x + (box.width - line.width) * share.x, pen.y - block.DropTo(number));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            block.glyphs[i].pen = pen;
            pen.x += block.glyphs[i].advance;
        }
    }
    _endPen = pen;
    _glyphs = GlyphBlock(block.glyphs);
}

// All kinds can be left as they are when the block goes.
static_assert(std::is_trivially_destructible_v<TextLayout::PlacedGlyph> &&
              std::is_trivially_destructible_v<GlyphAtlas::Remembered> &&
              std::is_trivially_destructible_v<Color>);

TextLayout::GlyphBlock::GlyphBlock(std::span<const Glyph> glyphs) : _count(glyphs.size()) {
    if (glyphs.empty()) return;
    const bool colored =
        std::ranges::any_of(glyphs, [](const Glyph& glyph) { return glyph.color.has_value(); });
    const std::size_t memories = kPassCount * _count;
    const std::size_t bytes = colored ? ColorsAt(_count) + _count * sizeof(Color)
                                      : MemoriesAt(_count) + memories * sizeof(GlyphAtlas::Remembered);
    if (bytes > kInlineBytes) _heap = std::make_unique_for_overwrite<std::byte[]>(bytes);
    std::byte* const block = Bytes();
    auto* placed = reinterpret_cast<PlacedGlyph*>(block);
    for (const Glyph& glyph : glyphs) {
        std::construct_at(placed++, PlacedGlyph{.character = glyph.character,
                                                .pen = glyph.pen,
                                                .size = glyph.size,
                                                .bold = glyph.bold,
                                                .colored = glyph.color.has_value()});
    }
    std::uninitialized_value_construct_n(
        reinterpret_cast<GlyphAtlas::Remembered*>(block + MemoriesAt(_count)), memories);
    if (!colored) return;
    auto* colors = reinterpret_cast<Color*>(block + ColorsAt(_count));
    for (const Glyph& glyph : glyphs) std::construct_at(colors++, glyph.color.value_or(Color()));
}

std::optional<Color> TextLayout::ColorOf(std::size_t glyph) const {
    if (!Glyphs()[glyph].colored) return std::nullopt;
    return _glyphs.Colors()[glyph];
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
    return TextBlock(text, style, width.value_or(kUnlimitedWidth)).Size();
}

Rect TextLayout::Caret(std::size_t character) const {
    const bool atEnd = character >= _glyphs.size();
    const Vector2 pen = atEnd ? _endPen : Glyphs()[character].pen;
    const float size = atEnd ? _fontSize : Glyphs()[character].size;
    return {pen.x, pen.y - size * kLineDescent, 0.0f, size * (kLineAscent + kLineDescent)};
}

void TextLayout::Draw(DrawList& list, const Matrix4& localToWorld, const TextPaint& paint) const {
    if (_glyphs.size() == 0 || paint.color.a <= 0.0f) return;
    // Fetched while the painter works out the text's place on screen.
    __builtin_prefetch(Glyphs().data());
    __builtin_prefetch(_glyphs.Memories(kBody));
    GlyphPainter painter(list, localToWorld, _face);
    if (!painter.IsVisible()) return;

    const std::int64_t frame = Time::frameCount();
    if (frame == _drawnFrame + 1 && std::abs(painter.Scale() / _drawnScale - 1.0f) > 0.002f)
        painter.AllowStretch();
    _drawnFrame = frame;
    _drawnScale = painter.Scale();

    const std::size_t count = _glyphs.size();
    // The entries that the memories point to are gone once the atlas has started afresh.
    if (const std::uint32_t generation = GlyphAtlas::Shared().Generation(); generation != _rememberedIn) {
        std::fill_n(_glyphs.Memories(kBody), count * kPassCount, GlyphAtlas::Remembered{});
        _rememberedIn = generation;
    }

    // The body is drawn over the outline, which would show through a fading text unless it led the way.
    // Packed side by side, as `VertexColor` packs them one by one.
    const Lanes outlineChannels = std::bit_cast<Lanes>(paint.outlineColor);
    const auto outlineColor = [&](float glyphAlpha) {
        return PackVertexColor(outlineChannels,
                               paint.outlineColor.a * (paint.color.a * paint.color.a * glyphAlpha),
                               Blend::Normal);
    };
    const bool outlined = paint.outlineWidth > 0.0f;
    // Only a glyph with a colour of its own asks, and only then are the colours there.
    const auto colorOf = [this](std::size_t i) -> const Color& { return _glyphs.Colors()[i]; };
    // Each pass covers the whole text, or a glyph's outline would bite into its neighbour.
    const auto paintShadow = [&](float drop) {
        // Held as a word: chosen between as a colour, it would be taken apart into its bytes and put back
        // together for every glyph.
        const auto plain = std::bit_cast<std::uint32_t>(outlineColor(1.0f));
        GlyphPainter::Pass placing = painter.StartPass(drop);
        // Taken once: read through the captures, they would be loaded again after every glyph's stores.
        const PlacedGlyph* const glyphs = Glyphs().data();
        const std::size_t glyphCount = count;
        const float width = paint.outlineWidth;
        GlyphAtlas::Remembered* const memories = _glyphs.Memories(kShadow);
        for (std::size_t i = 0; i < glyphCount; ++i) {
            const PlacedGlyph& glyph = glyphs[i];
            if (!painter.Prepare(glyph, width)) continue;
            const GlyphPainter::Placement place = painter.Place(glyph, placing);
            const std::uint32_t color =
                glyph.colored ? std::bit_cast<std::uint32_t>(outlineColor(colorOf(i).a)) : plain;
            painter.Paint(glyph, place, std::bit_cast<Color32>(color), memories[i]);
        }
    };
    if (paint.shadowDrop != 0.0f) paintShadow(paint.shadowDrop);

    const auto plain = std::bit_cast<std::uint32_t>(
        PackVertexColor(std::bit_cast<Lanes>(paint.color), paint.color.a, Blend::Normal));
    const auto bodyColor = [&](const PlacedGlyph& glyph, std::size_t i) {
        if (!glyph.colored) return plain;
        Color own = colorOf(i);
        own.a *= paint.color.a;
        return std::bit_cast<std::uint32_t>(VertexColor(own));
    };
    GlyphPainter::Pass placing = painter.StartPass(0.0f);
    // As in the shadow's pass: the text's own members would be loaded again after every glyph's stores.
    const PlacedGlyph* const glyphs = Glyphs().data();
    GlyphAtlas::Remembered* const bodies = _glyphs.Memories(kBody);
    if (!outlined) {
        for (std::size_t i = 0; i < count; ++i) {
            const PlacedGlyph& glyph = glyphs[i];
            if (!painter.Prepare(glyph, 0.0f)) continue;
            painter.Paint(glyph, painter.Place(glyph, placing), std::bit_cast<Color32>(bodyColor(glyph, i)),
                          bodies[i]);
        }
        painter.Flush();
        return;
    }
    // The outline lies where the body does, so one walk places both; the bodies wait until every outline
    // is painted.
    const auto outlinePlain = std::bit_cast<std::uint32_t>(outlineColor(1.0f));
    const float width = paint.outlineWidth;
    GlyphAtlas::Remembered* const outlines = _glyphs.Memories(kOutline);
    painter.StartBodies(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        if (!painter.Prepare(glyph, width)) continue;
        const GlyphPainter::Placement place = painter.Place(glyph, placing);
        const std::uint32_t color =
            glyph.colored ? std::bit_cast<std::uint32_t>(outlineColor(colorOf(i).a)) : outlinePlain;
        painter.Paint(glyph, place, std::bit_cast<Color32>(color), outlines[i]);
        painter.PaintBodyLater(glyph, place, std::bit_cast<Color32>(bodyColor(glyph, i)), bodies[i]);
    }
    painter.PaintHeld();
    painter.Flush();
}

} // namespace halvek
