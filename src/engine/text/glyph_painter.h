#pragma once

#include "engine/math/color32.h"
#include "engine/math/lanes.h"
#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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
        TakeLastSizing();
    }

    /// Where a glyph is drawn, lowered by some drop; the same for every outline.
    struct Placement {
        Vector2 pen;
        /// In `GlyphShape` subpixels.
        int shift = 0;
        /// The part of the glyph's atlas key that the glyph and its shift give, which its outline and its
        /// body share: `GlyphAtlas::KeyOf` with no size key.
        std::uint64_t key = 0;
    };

    /// What the glyphs of one pass share: how far it lowers them, in the text's units and in whole screen
    /// pixels, and the snapped height of the line last placed, which most glyphs share with the one before.
    /// Made by `StartPass` of the painter that places with it, whose scale and origin it assumes.
    class Pass {
    private:
        friend GlyphPainter;

        explicit Pass(float drop) : _drop(drop) {}

        float _drop;
        float _dropPixels = 0.0f;
        // The height depends only on the pen's, the painter's and the drop, so it holds for a pen height of
        // the same bits; comparing bits keeps zeros of either sign apart.
        bool _hasLine = false;
        std::uint32_t _lineBits = 0;
        float _lineY = 0.0f;
    };
    Pass StartPass(float drop) const {
        Pass pass(drop);
        // No drop gives a zero or NaN, which rounding leaves as it is; most passes drop nothing.
        const float pixels = drop * _scale;
        pass._dropPixels = drop == 0.0f ? pixels : Round(pixels);
        return pass;
    }
    /// Whether the glyph shows; readies the painter to place and paint it grown by `outline`, in the text's
    /// units.
    bool Prepare(const TextLayout::PlacedGlyph& glyph, float outline);
    /// Lowered by the pass's drop. For the glyph last prepared. Inline, because it runs for every glyph of a
    /// text's outline pass.
    [[gnu::always_inline]] Placement Place(const TextLayout::PlacedGlyph& glyph, Pass& pass) const;
    /// Draws the glyph last prepared. `color` comes from `VertexColor`. `memory` is the glyph's own, kept
    /// from the last time it was painted in the same way, in this generation of the atlas. The quad may wait
    /// for `Flush`. Inline, as it runs for every glyph of every pass.
    [[gnu::always_inline]] void Paint(const TextLayout::PlacedGlyph& glyph, const Placement& place,
                                      Color32 color, GlyphAtlas::Remembered& memory);
    /// Readies the painter to hold back the bodies of a walk over `count` glyphs; call it before the walk's
    /// first `Paint`. Inline, as every outlined text starts one.
    void StartBodies(std::size_t count) {
        _bodiesAt = _runLength + count;
        _bodyCount = 0;
        _bodyPage = nullptr;
        // Room for every outline and every body, so that neither needs to grow it during the walk.
        if (_runRoom < _bodiesAt + count) GrowForBodies(count);
    }
    /// `Paint` for the glyph last prepared with an outline, without it: the body that goes over that outline,
    /// in the same place. It is held back until `PaintHeld`, so that one walk over a text paints its outlines
    /// and its bodies while every body still follows every outline. A body that the atlas must still place is
    /// looked up then too, after the outlines, as the atlas places a new glyph by the order it is asked for.
    [[gnu::always_inline]] void PaintBodyLater(const TextLayout::PlacedGlyph& glyph, const Placement& place,
                                               Color32 color, GlyphAtlas::Remembered& memory);
    /// Paints the bodies held back, in order, as `Paint` would have painted them then. Inline, as for most
    /// texts the bodies already wait where they are added from: behind the outlines, on their page.
    void PaintHeld() {
        if (_bodyCount != 0 && _bodyPage == _runPage && _runLength == _bodiesAt) {
            _runLength += _bodyCount;
            _bodyCount = 0;
            return;
        }
        PaintHeldAfresh();
    }

    /// A body held back by `PaintBodyLater`: its quad and page, or while `glyph` is set, what finding them
    /// takes, with the pen in the quad's corner.
    struct Held {
        DrawList::RectQuad quad;
        const Texture* page;
        const TextLayout::PlacedGlyph* glyph;
        GlyphAtlas::Remembered* memory;
        int pixelSize;
        int shift;
        float texelsPerUnit;
    };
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

    /// Below this magnitude `NearestWhole` holds; far beyond any screen.
    static constexpr float kLargestNear = 0x1p30f;
    /// `Round` as an integer, for a magnitude below `kLargestNear`: adding a hair under one half and
    /// truncating lands on the same whole number for every such float, halves and the float just below them
    /// included. A zero's sign is the caller's to take from `value`.
    static int NearestWhole(float value) {
        constexpr float justUnderHalf = 0x1.fffffep-2f;
        return ToInt(value + std::copysign(justUnderHalf, value));
    }

    /// The snapped height of a glyph's pen in the text's units.
    float SnappedY(float penY, const Pass& pass) const {
        return (Round(_originOnScreen.y + penY * _scale) - pass._dropPixels - _originOnScreen.y) / _scale;
    }
    /// `Place` for an exact glyph too far out for `NearestWhole`.
    Placement PlaceFar(const TextLayout::PlacedGlyph& glyph, const Pass& pass) const;
    /// A glyph placed at `pen` with `shift`, keyed.
    Placement Placed(const TextLayout::PlacedGlyph& glyph, Vector2 pen, int shift) const {
        return {pen, shift, GlyphAtlas::KeyOf(_face, glyph.bold, glyph.character, 0, shift)};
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
        /// `GlyphAtlas::SizeKey` for the pixel size with the outline, and with none.
        std::uint64_t shapeKey = 0;
        std::uint64_t bodyKey = 0;
    };

    /// A glyph's quad in the text's units, waiting to be added with those around it on the same page.
    using Quad = DrawList::RectQuad;
    /// A text's glyphs mostly share a page, and one addition for a run of them spares the list's work for
    /// each quad. The run's room is kept from text to text, so one painter paints at a time: a second one
    /// made while the first is painting would overwrite the first one's waiting glyphs.
    static std::vector<Quad>& Run();
    /// Out of line, so that `Paint` stays small enough to inline.
    void GrowRun();
    /// `Paint`'s lookup of a glyph that its memory does not hold.
    const GlyphAtlas::Entry& LookUp(const TextLayout::PlacedGlyph& glyph, int shift,
                                    GlyphAtlas::Remembered& memory);

    /// The room for held bodies, kept from text to text as the run's is.
    static std::vector<Held>& HeldRoom();
    void GrowHeld();
    void GrowForBodies(std::size_t count);
    /// `PaintHeld` for bodies that are held, or must move to follow the outlines or start a run.
    void PaintHeldAfresh();
    /// Holds `PaintBodyLater`'s body as a `Held`, with the bodies already waiting in the run's room before
    /// it. Out of line, as few bodies come to it.
    void HoldBody(const TextLayout::PlacedGlyph& glyph, const Placement& place, Color32 color,
                  GlyphAtlas::Remembered& memory, const GlyphAtlas::Entry* entry);

    /// A glyph's rectangle in the text's units: its bounds in texels, brought to the units and moved to the
    /// pen. Four lanes at a time, each dividing and adding as one float would; the pen moves only the
    /// corner, so the size is taken from the quotients as they are.
    static Rect RectAt(const Rect& bounds, float texelsPerUnit, Vector2 pen) {
        const Lanes scaled = std::bit_cast<Lanes>(bounds) / texelsPerUnit;
        const Lanes moved = scaled + Lanes{pen.x, pen.y, 0.0f, 0.0f};
        return std::bit_cast<Rect>(__builtin_shufflevector(moved, scaled, 0, 1, 6, 7));
    }

    /// Measures the sizing for a glyph's size and outline, or takes it from a recent text's when they and
    /// the painter's scale and exactness are the same: a frame's texts mostly share them.
    void Measure(float size, float outline);
    void MeasureAfresh(float size, float outline);
    /// Starts from a sizing last measured for the painter's scale and exactness, which the first glyph of a
    /// text mostly asks for, so that it needs no measuring.
    void TakeLastSizing() {
        const auto scaleBits = std::bit_cast<std::uint32_t>(_scale);
        for (const Measured& measured : s_measured) {
            if (measured.scaleBits == scaleBits && measured.exact == _exact) {
                _sizing = measured.sizing;
                return;
            }
        }
    }

    /// What `MeasureAfresh` worked out, with what it was worked out from.
    struct Measured {
        std::uint32_t scaleBits = 0;
        std::uint32_t sizeBits = 0;
        std::uint32_t outlineBits = 0;
        bool exact = false;
        Sizing sizing;
    };
    /// The last few, as texts of one size measure their scale a few ways, each rounded a little apart by
    /// where the text lies, and mostly take turns between them.
    static constexpr std::size_t kMeasuredKept = 4;
    static std::array<Measured, kMeasuredKept> s_measured;
    /// Where the next sizing measured afresh is kept, in place of the oldest.
    static std::size_t s_nextMeasured;

    DrawList& _list;
    const Matrix4& _localToWorld;
    FontFace _face;
    Vector2 _originOnScreen;
    float _scale = 0.0f;
    bool _exact = false;
    Sizing _sizing;
    // Looked up once a text rather than once a glyph.
    GlyphAtlas& _atlas;
    /// The run is the first `_runLength` quads of this room, which only grows; `_runRoom` is its size.
    std::vector<Quad>& _run;
    std::size_t _runLength = 0;
    std::size_t _runRoom;
    const Texture* _runPage = nullptr;
    /// Likewise, the held bodies are the first `_heldLength` of this room. Its size is not kept, as few
    /// texts hold any.
    std::vector<Held>& _held;
    std::size_t _heldLength = 0;
    /// Bodies found in the atlas on one page wait in the run's room, from `_bodiesAt` on, beyond every
    /// outline of the walk: where the outlines end when every glyph has ink, so that they are already in
    /// place. The first body that needs more waits as a `Held`, and every one after it.
    std::size_t _bodiesAt = 0;
    std::size_t _bodyCount = 0;
    const Texture* _bodyPage = nullptr;
};

inline GlyphPainter::Placement GlyphPainter::Place(const TextLayout::PlacedGlyph& glyph, Pass& pass) const {
    if (!_sizing.exact) return Placed(glyph, {glyph.pen.x, glyph.pen.y - pass._drop}, 0);
    const bool shifted = _sizing.pixelSize <= kLargestShiftedSize;
    const float subpixels =
        (_originOnScreen.x + glyph.pen.x * _scale) * (shifted ? GlyphShape::kSubpixels : 1);
    if (!(std::abs(subpixels) < kLargestNear)) return PlaceFar(glyph, pass);

    const auto lineBits = std::bit_cast<std::uint32_t>(glyph.pen.y);
    if (!pass._hasLine || lineBits != pass._lineBits) {
        pass._hasLine = true;
        pass._lineBits = lineBits;
        pass._lineY = SnappedY(glyph.pen.y, pass);
    }
    // The pen goes to the nearest subpixel, then left to its whole pixel: with four subpixels to a pixel,
    // the subpixel's number holds the shift in its two low bits and the pixel in the rest.
    static_assert(GlyphShape::kSubpixels == 4);
    const int nearest = NearestWhole(subpixels);
    const float pixel = std::copysign(static_cast<float>(shifted ? nearest >> 2 : nearest), subpixels);
    return Placed(glyph, {(pixel - _originOnScreen.x) / _scale, pass._lineY}, shifted ? nearest & 3 : 0);
}

inline void GlyphPainter::Paint(const TextLayout::PlacedGlyph& glyph, const Placement& place, Color32 color,
                                GlyphAtlas::Remembered& memory) {
    const GlyphAtlas::Entry* const found = GlyphAtlas::Recall(place.key | _sizing.shapeKey, memory);
    const GlyphAtlas::Entry& entry = found ? *found : LookUp(glyph, place.shift, memory);
    if (!entry.page) return;
    const Rect rect = RectAt(entry.bounds, _sizing.texelsPerUnit, place.pen);
    if (entry.page != _runPage) {
        Flush();
        _runPage = entry.page;
    }
    if (_runLength == _runRoom) GrowRun();
    Quad& quad = _run[_runLength++];
    quad.rect = rect;
    quad.uv = entry.uv;
    quad.color = color;
}

// A body has no outline, whatever the size's: `Measure` gives none for an outline of 0.
inline void GlyphPainter::PaintBodyLater(const TextLayout::PlacedGlyph& glyph, const Placement& place,
                                         Color32 color, GlyphAtlas::Remembered& memory) {
    const GlyphAtlas::Entry* entry = GlyphAtlas::Recall(place.key | _sizing.bodyKey, memory);
    // Only a glyph that the atlas must still place waits for the outlines' lookups: one it holds is the
    // same whenever it is found.
    if (!entry)
        entry =
            _atlas.FindKnown(_face, glyph.bold, {glyph.character, _sizing.pixelSize, 0, place.shift}, memory);
    if (entry && !entry->page) return;
    if (!entry || _heldLength != 0 || (entry->page != _bodyPage && _bodyCount != 0))
        return HoldBody(glyph, place, color, memory, entry);
    _bodyPage = entry->page;
    Quad& quad = _run[_bodiesAt + _bodyCount++];
    quad.rect = RectAt(entry->bounds, _sizing.texelsPerUnit, place.pen);
    quad.uv = entry->uv;
    quad.color = color;
}

} // namespace halvek
