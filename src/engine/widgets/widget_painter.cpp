/*
 * Applies the inherited transform and look to what is drawn: Shade turns a colour into the one
 * that appears, Warp changes the transform for later draws, and DrawRect uses both.
 */
#include "engine/widgets/widget_painter.h"

#include "engine/math/matrix.h"

namespace halvek {

Color WidgetPainter::Shade(Color color) const {
    const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The tint comes after the draining, so it still colours something that is fully grey.
    return LerpUnclamped(color, Color(luma, luma, luma, color.a), greyness) * tint;
}

void WidgetPainter::Warp(Vector2 center, float scale, float degrees, Vector2 shift) {
    // Most warps do not turn, and for a zero angle the sine is the angle itself and the cosine one.
    const float radians = degrees * kDegToRad;
    const Vector2 turn =
        radians == 0.0f ? Vector2(1.0f, radians) : Vector2(std::cos(radians), std::sin(radians));
    const Vector2 right = turn * scale;
    const Vector2 up(-right.y, right.x);
    Matrix4 warp(1.0f);
    warp[0] = Vector4(right, 0.0f, 0.0f);
    warp[1] = Vector4(up, 0.0f, 0.0f);
    // Without a shift the centre stays in place: for x = 10 at scale 0.5 the offset is 10 - 5 = 5,
    // and 10 maps to 10 again.
    warp[3] = Vector4(center + shift - right * center.x - up * center.y, 0.0f, 1.0f);
    localToWorld = Multiply(localToWorld, warp);
}

void WidgetPainter::DrawRect(const Texture& texture, const Rect& rect, const UvRect& uv, Color color,
                             Blend blend) const {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    list.AddRect(texture, localToWorld, rect, uv, VertexColor(Shade(color), blend));
}

} // namespace halvek
