#pragma once

#include "engine/math/color32.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

#include <cmath>
#include <limits>
#include <vector>

namespace halvek {

/// Draws the glyphs of one text. Where the text stands upright on screen each texel lands on one pixel, which
/// is what keeps small print sharp; a turned or zooming text is stretched from a few standard sizes instead.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Matrix4& localToWorld, FontFace face);

    bool IsVisible() const { return _scale > 0.0f; }

    /// Screen pixels to a unit of the text.
    float Scale() const { return _scale; }

    /// Gives up pixel-exact glyphs, which a text that changes size would have rasterised anew every frame.
    void AllowStretch() {
        _exact = false;
        _sizing = {};
    }

    /// Where a glyph is drawn, lowered by some drop; the same for every outline.
    struct Placement {
        Vector2 pen;
        /// In `GlyphShape` subpixels.
        int shift = 0;
    };

    /// Whether the glyph shows; readies the painter to place and paint it grown by `outline`, in the text's
    /// units.
    bool Prepare(const TextLayout::Glyph& glyph, float outline);
    /// Lowered by `drop`, in the text's units. For the glyph last prepared. Inline, because it runs for
    /// every glyph of a text's outline pass.
    Placement Place(const TextLayout::Glyph& glyph, float drop) const;
    /// Draws the glyph last prepared. `color` comes from `VertexColor`. `memory` is the glyph's own, kept
    /// from the last time it was painted in the same way. The quad may wait for `Flush`. Inline, as it runs
    /// for every glyph of every pass.
    void Paint(const TextLayout::Glyph& glyph, const Placement& place, Color32 color,
               GlyphAtlas::Remembered& memory);
    /// Adds the quads that are still waiting to the list. Call it before anything else is added.
    void Flush();

private:
    /// Up to this pixel size, rounding pens to whole pixels would show as uneven spacing.
    static constexpr int kLargestShiftedSize = 24;

    /// `std::round` to the bit, zeros' signs, infinities and NaN included, but inline: for plain x86-64 the
    /// compiler leaves `std::round` a library call, made several times for every glyph.
    static float Round(float value) {
        const float whole = std::trunc(value);
        return std::abs(value - whole) >= 0.5f ? whole + std::copysign(1.0f, value) : whole;
    }

    /// What the glyphs of one size and outline share. A text has few sizes, so it is kept for the next glyph.
    struct Sizing {
        float size = std::numeric_limits<float>::quiet_NaN();
        float outline = 0.0f;
        bool visible = false;
        bool exact = false;
        int pixelSize = 0;
        int outlineSubpixels = 0;
        float texelsPerUnit = 0.0f;
    };

    /// A glyph's quad in the text's units, waiting to be added with those around it on the same page.
    using Quad = DrawList::RectQuad;
    /// A text's glyphs mostly share a page, and one addition for a run of them spares the list's work for
    /// each quad. The run's room is kept from text to text, so one painter paints at a time: a second one
    /// made while the first is painting would drop the first one's waiting glyphs.
    static std::vector<Quad>& Run();

    void Measure(float size, float outline);

    DrawList& _list;
    const Matrix4& _localToWorld;
    FontFace _face;
    Vector2 _originOnScreen;
    float _scale = 0.0f;
    bool _exact = false;
    Sizing _sizing;
    // Looked up once a text rather than once a glyph.
    GlyphAtlas& _atlas;
    std::vector<Quad>& _run;
    const Texture* _runPage = nullptr;
};

inline GlyphPainter::Placement GlyphPainter::Place(const TextLayout::Glyph& glyph, float drop) const {
    if (!_sizing.exact) return {{glyph.pen.x, glyph.pen.y - drop}};
    const Vector2 wanted = _originOnScreen + glyph.pen * _scale;
    const float steps = _sizing.pixelSize <= kLargestShiftedSize ? GlyphShape::kSubpixels : 1.0f;
    const float x = Round(wanted.x * steps) / steps;
    const Vector2 snapped(std::floor(x), Round(wanted.y) - Round(drop * _scale));
    return {(snapped - _originOnScreen) / _scale, ToInt((x - std::floor(x)) * GlyphShape::kSubpixels)};
}

inline void GlyphPainter::Paint(const TextLayout::Glyph& glyph, const Placement& place, Color32 color,
                                GlyphAtlas::Remembered& memory) {
    const GlyphShape shape{glyph.character, _sizing.pixelSize, _sizing.outlineSubpixels, place.shift};
    const GlyphAtlas::Entry& entry = _atlas.Find(_face, glyph.bold, shape, memory);
    if (!entry.page) return;
    const float texelsPerUnit = _sizing.texelsPerUnit;
    const Vector2& pen = place.pen;
    const Rect& bounds = entry.bounds;
    const Rect rect{pen.x + bounds.x / texelsPerUnit, pen.y + bounds.y / texelsPerUnit,
                    bounds.width / texelsPerUnit, bounds.height / texelsPerUnit};
    if (entry.page != _runPage) {
        Flush();
        _runPage = entry.page;
    }
    _run.push_back({rect, entry.uv, color});
}

} // namespace halvek
