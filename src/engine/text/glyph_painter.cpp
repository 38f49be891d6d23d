#include "engine/text/glyph_painter.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace halvek {
namespace {

/// A single unit is too short to measure precisely in the screen's coordinates.
constexpr float kProbeLength = 16.0f;
constexpr float kUprightTolerance = 0.002f;

/// Up to this pixel size, rounding pens to whole pixels would show as uneven spacing.
constexpr int kLargestShiftedSize = 24;
constexpr float kSmallestStretchedSize = 8.0f;

/// The next size up on a ladder with two rungs to each doubling.
float StandardSizeFor(float pixels) {
    return std::exp2(std::ceil(std::log2(std::max(pixels, kSmallestStretchedSize)) * 2.0f) / 2.0f);
}

} // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Matrix4& localToWorld, FontFace face)
    : _list(list), _localToWorld(localToWorld), _face(face) {
    const auto onScreen = [&](float x, float y) {
        return list.ToPixels(TransformPoint(localToWorld, {x, y, 0.0f}));
    };
    const auto origin = onScreen(0.0f, 0.0f);
    const auto right = onScreen(kProbeLength, 0.0f);
    const auto above = onScreen(0.0f, kProbeLength);
    if (!origin || !right || !above) return;

    const Vector2 across = (*right - *origin) / kProbeLength;
    const Vector2 up = (*above - *origin) / kProbeLength;
    _originOnScreen = *origin;
    _scale = std::max(std::hypot(across.x, across.y), std::hypot(up.x, up.y));
    const float distortion =
        std::max({std::abs(across.x - _scale), std::abs(up.y - _scale), std::abs(across.y), std::abs(up.x)});
    _exact = list.CurrentView().orthographic && distortion < _scale * kUprightTolerance;
}

void GlyphPainter::Paint(const TextLayout::Glyph& glyph, const Color& color, float outline, float drop,
                         GlyphAtlas::Remembered& memory) {
    const float pixels = glyph.size * _scale;
    if (glyph.character <= U' ' || !(pixels >= 1.0f)) return;

    constexpr float largest = GlyphAtlas::kLargestPixelSize;
    const bool exact = _exact && pixels <= largest;
    GlyphShape shape{glyph.character,
                     ToInt(std::round(exact ? pixels : std::min(StandardSizeFor(pixels), largest)))};
    const float texelsPerUnit = exact ? _scale : shape.pixelSize / glyph.size;
    shape.outline = ToInt(std::clamp<float>(std::round(outline * texelsPerUnit * GlyphShape::kSubpixels),
                                            0.0f, GlyphAtlas::kWidestOutline));

    Vector2 pen(glyph.pen.x, glyph.pen.y - drop);
    if (exact) {
        const Vector2 wanted = _originOnScreen + glyph.pen * _scale;
        const float steps = shape.pixelSize <= kLargestShiftedSize ? GlyphShape::kSubpixels : 1.0f;
        const float x = std::round(wanted.x * steps) / steps;
        shape.shift = ToInt((x - std::floor(x)) * GlyphShape::kSubpixels);
        const Vector2 snapped(std::floor(x), std::round(wanted.y) - std::round(drop * _scale));
        pen = (snapped - _originOnScreen) / _scale;
    }

    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(_face, glyph.bold, shape, memory);
    if (!entry.page) return;
    const Rect& bounds = entry.bounds;
    const Rect rect{pen.x + bounds.x / texelsPerUnit, pen.y + bounds.y / texelsPerUnit,
                    bounds.width / texelsPerUnit, bounds.height / texelsPerUnit};
    _list.AddRect(*entry.page, _localToWorld, rect, entry.uv, VertexColor(color));
}

} // namespace halvek
