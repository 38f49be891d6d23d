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

constexpr float kSmallestStretchedSize = 8.0f;

/// The next size up on a ladder with two rungs to each doubling.
float StandardSizeFor(float pixels) {
    return std::exp2(std::ceil(std::log2(std::max(pixels, kSmallestStretchedSize)) * 2.0f) / 2.0f);
}

} // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Matrix4& localToWorld, FontFace face)
    : _list(list), _localToWorld(localToWorld), _face(face), _atlas(GlyphAtlas::Shared()), _run(Run()) {
    // Whatever a painter left unflushed, as one leaves it when a glyph fails to render, is not this text's.
    _run.clear();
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

bool GlyphPainter::Prepare(const TextLayout::Glyph& glyph, float outline) {
    if (glyph.character <= U' ') return false;
    if (glyph.size != _sizing.size || outline != _sizing.outline) Measure(glyph.size, outline);
    return _sizing.visible;
}

void GlyphPainter::Paint(const TextLayout::Glyph& glyph, const Placement& place, Color32 color,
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

void GlyphPainter::Flush() {
    if (_run.empty()) return;
    const std::span<Vertex> vertices = _list.AddQuads(*_runPage, _run.size());
    for (std::size_t i = 0; i < _run.size(); ++i) {
        const auto& [rect, uv, color] = _run[i];
        DrawList::SetRect(vertices.subspan(4 * i, 4), _localToWorld, rect, uv, color);
    }
    _run.clear();
}

std::vector<GlyphPainter::Quad>& GlyphPainter::Run() {
    static std::vector<Quad> run;
    return run;
}

// The passes of a text alternate between outlines of one size, so the size is measured again only when it
// changes.
void GlyphPainter::Measure(float size, float outline) {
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
    _sizing.outlineSubpixels = ToInt(std::clamp<float>(
        Round(outline * _sizing.texelsPerUnit * GlyphShape::kSubpixels), 0.0f, GlyphAtlas::kWidestOutline));
}

} // namespace halvek
