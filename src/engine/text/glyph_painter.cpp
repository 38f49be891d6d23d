#include "engine/text/glyph_painter.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace halvek {
namespace {

/// The room of `GlyphPainter::Run`, made before anything runs, so that reaching it needs no guard.
constinit std::vector<DrawList::RectQuad> s_run;
/// Likewise for `GlyphPainter::HeldRoom`.
constinit std::vector<GlyphPainter::Held> s_held;

/// A single unit is too short to measure precisely in the screen's coordinates.
constexpr float kProbeLength = 16.0f;
constexpr float kUprightTolerance = 0.002f;

constexpr float kSmallestStretchedSize = 8.0f;

/// The next size up on a ladder with two rungs to each doubling.
float StandardSizeFor(float pixels) {
    return std::exp2(std::ceil(std::log2(std::max(pixels, kSmallestStretchedSize)) * 2.0f) / 2.0f);
}

/// `std::hypot` to the bit. Upright text measures along the axes, and there the length is the other part's
/// magnitude, with no library call.
float Length(Vector2 v) {
    if (v.y == 0.0f) return std::abs(v.x);
    if (v.x == 0.0f) return std::abs(v.y);
    return std::hypot(v.x, v.y);
}

} // namespace

constinit std::array<GlyphPainter::Measured, GlyphPainter::kMeasuredKept> GlyphPainter::s_measured;
constinit std::size_t GlyphPainter::s_nextMeasured = 0;

GlyphPainter::GlyphPainter(DrawList& list, const Matrix4& localToWorld, FontFace face)
    : _list(list),
      _localToWorld(localToWorld),
      _face(face),
      _atlas(GlyphAtlas::Shared()),
      _run(Run()),
      _runRoom(_run.size()),
      _held(HeldRoom()) {
    const auto onScreen = [&](float x, float y) {
        return list.ToPixels(TransformPoint(localToWorld, {x, y, 0.0f}));
    };
    // Each point is given up on at once, which spares keeping whether it was found until all three are.
    const auto origin = onScreen(0.0f, 0.0f);
    if (!origin) return;
    const auto right = onScreen(kProbeLength, 0.0f);
    if (!right) return;
    const auto above = onScreen(0.0f, kProbeLength);
    if (!above) return;

    const Vector2 across = (*right - *origin) / kProbeLength;
    const Vector2 up = (*above - *origin) / kProbeLength;
    _originOnScreen = *origin;
    _scale = std::max(Length(across), Length(up));
    const float distortion =
        std::max({std::abs(across.x - _scale), std::abs(up.y - _scale), std::abs(across.y), std::abs(up.x)});
    _exact = list.CurrentView().orthographic && distortion < _scale * kUprightTolerance;
    TakeLastSizing();
}

bool GlyphPainter::Prepare(const TextLayout::PlacedGlyph& glyph, float outline) {
    if (glyph.character <= U' ') return false;
    if (glyph.size != _sizing.size || outline != _sizing.outline) Measure(glyph.size, outline);
    return _sizing.visible;
}

GlyphPainter::Placement GlyphPainter::PlaceFar(const TextLayout::PlacedGlyph& glyph, const Pass& pass) const {
    const float steps = _sizing.pixelSize <= kLargestShiftedSize ? GlyphShape::kSubpixels : 1.0f;
    const float x = Round((_originOnScreen.x + glyph.pen.x * _scale) * steps) / steps;
    return Placed(glyph, {(std::floor(x) - _originOnScreen.x) / _scale, SnappedY(glyph.pen.y, pass)},
                  ToInt((x - std::floor(x)) * GlyphShape::kSubpixels));
}

void GlyphPainter::Flush() {
    if (_runLength == 0) return;
    _list.AddRects(*_runPage, _localToWorld, std::span(_run).first(_runLength));
    _runLength = 0;
}

const GlyphAtlas::Entry& GlyphPainter::LookUp(const TextLayout::PlacedGlyph& glyph, int shift,
                                              GlyphAtlas::Remembered& memory) {
    return _atlas.Find(_face, glyph.bold,
                       {glyph.character, _sizing.pixelSize, _sizing.outlineSubpixels, shift}, memory);
}

void GlyphPainter::GrowRun() {
    constexpr std::size_t kFirstRoom = 64;
    _run.resize(std::max(kFirstRoom, 2 * _run.size()));
    _runRoom = _run.size();
}

std::vector<GlyphPainter::Quad>& GlyphPainter::Run() {
    return s_run;
}

void GlyphPainter::GrowForBodies(std::size_t count) {
    _run.resize(std::max(2 * _run.size(), _bodiesAt + count));
    _runRoom = _run.size();
}

void GlyphPainter::HoldBody(const TextLayout::PlacedGlyph& glyph, const Placement& place, Color32 color,
                            GlyphAtlas::Remembered& memory, const GlyphAtlas::Entry* entry) {
    for (std::size_t i = 0; i < _bodyCount; ++i) {
        if (_heldLength == _held.size()) GrowHeld();
        Held& held = _held[_heldLength++];
        held.quad = _run[_bodiesAt + i];
        held.page = _bodyPage;
        held.glyph = nullptr;
    }
    _bodyCount = 0;

    if (_heldLength == _held.size()) GrowHeld();
    Held& held = _held[_heldLength++];
    held.quad.color = color;
    if (entry) {
        held.quad.rect = RectAt(entry->bounds, _sizing.texelsPerUnit, place.pen);
        held.quad.uv = entry->uv;
        held.page = entry->page;
        held.glyph = nullptr;
        return;
    }
    held.quad.rect = {place.pen.x, place.pen.y, 0.0f, 0.0f};
    held.glyph = &glyph;
    held.memory = &memory;
    held.pixelSize = _sizing.pixelSize;
    held.shift = place.shift;
    held.texelsPerUnit = _sizing.texelsPerUnit;
}

void GlyphPainter::PaintHeldAfresh() {
    if (_bodyCount != 0) {
        // As the loop below would add them: after the outlines on their page, or in a run of their own.
        if (_bodyPage != _runPage) {
            Flush();
            _runPage = _bodyPage;
        }
        if (_runLength != _bodiesAt) {
            std::copy_n(_run.begin() + static_cast<std::ptrdiff_t>(_bodiesAt), _bodyCount,
                        _run.begin() + static_cast<std::ptrdiff_t>(_runLength));
        }
        _runLength += _bodyCount;
        _bodyCount = 0;
        return;
    }
    for (std::size_t i = 0; i < _heldLength; ++i) {
        Held& held = _held[i];
        if (held.glyph) {
            const GlyphShape shape{held.glyph->character, held.pixelSize, 0, held.shift};
            const GlyphAtlas::Entry& entry = _atlas.Find(_face, held.glyph->bold, shape, *held.memory);
            if (!entry.page) continue;
            held.quad.rect = RectAt(entry.bounds, held.texelsPerUnit, held.quad.rect.min());
            held.quad.uv = entry.uv;
            held.page = entry.page;
        }
        if (held.page != _runPage) {
            Flush();
            _runPage = held.page;
        }
        if (_runLength == _runRoom) GrowRun();
        _run[_runLength++] = held.quad;
    }
    _heldLength = 0;
}

void GlyphPainter::GrowHeld() {
    constexpr std::size_t kFirstRoom = 64;
    _held.resize(std::max(kFirstRoom, 2 * _held.size()));
}

std::vector<GlyphPainter::Held>& GlyphPainter::HeldRoom() {
    return s_held;
}

void GlyphPainter::Measure(float size, float outline) {
    // A sizing depends on nothing but these, bit for bit.
    const Measured key{.scaleBits = std::bit_cast<std::uint32_t>(_scale),
                       .sizeBits = std::bit_cast<std::uint32_t>(size),
                       .outlineBits = std::bit_cast<std::uint32_t>(outline),
                       .exact = _exact};
    for (const Measured& measured : s_measured) {
        if (measured.sizing.visible && key.scaleBits == measured.scaleBits &&
            key.sizeBits == measured.sizeBits && key.outlineBits == measured.outlineBits &&
            key.exact == measured.exact) {
            _sizing = measured.sizing;
            return;
        }
    }
    MeasureAfresh(size, outline);
    // A sizing that shows is whole: one that does not leaves the rest as it was.
    if (!_sizing.visible) return;
    Measured& kept = s_measured[s_nextMeasured];
    s_nextMeasured = (s_nextMeasured + 1) % kMeasuredKept;
    kept = key;
    kept.sizing = _sizing;
}

// The passes of a text alternate between outlines of one size, so the size is measured again only when it
// changes.
void GlyphPainter::MeasureAfresh(float size, float outline) {
    _sizing.outline = outline;
    if (size != _sizing.size) {
        _sizing.size = size;
        const float pixels = size * _scale;
        _sizing.visible = pixels >= 1.0f;
        if (!_sizing.visible) return;

        constexpr float largest = GlyphAtlas::kLargestPixelSize;
        _sizing.exact = _exact && pixels <= largest;
        _sizing.pixelSize = ToInt(Round(_sizing.exact ? pixels : std::min(StandardSizeFor(pixels), largest)));
        _sizing.texelsPerUnit = _sizing.exact ? _scale : _sizing.pixelSize / size;
    }
    if (!_sizing.visible) return;
    // What the rounding below gives for no outline, whatever the texels: `ToInt` reads NaN as 0. A body's
    // pass comes to this after its outline's, for every text.
    _sizing.outlineSubpixels =
        outline == 0.0f
            ? 0
            : ToInt(std::clamp<float>(Round(outline * _sizing.texelsPerUnit * GlyphShape::kSubpixels), 0.0f,
                                      GlyphAtlas::kWidestOutline));
    _sizing.shapeKey = GlyphAtlas::SizeKey(_sizing.pixelSize, _sizing.outlineSubpixels);
    _sizing.bodyKey = GlyphAtlas::SizeKey(_sizing.pixelSize, 0);
}

} // namespace halvek
