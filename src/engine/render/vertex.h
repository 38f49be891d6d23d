#pragma once

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/reflect/enum_names.h"

#include <cstdint>

namespace halvek {

enum class Blend { Normal, Additive };
HALVEK_ENUM(Blend, Normal, Additive);

/// A corner of a triangle. Everything on screen is made of these and drawn by one shader:
/// the texel is moved towards `tint` by the tint's alpha, then multiplied by `color`.
struct Vertex {
    /// In world space.
    Vector3 position;
    Vector2 uv;
    /// Premultiplied: make it with `VertexColor`.
    Color32 color{255, 255, 255, 255};
    /// Alpha is the weight of the tint, not an opacity.
    Color32 tint{0, 0, 0, 0};
    /// Which of its batch's textures the vertex samples. The draw list fills it in.
    std::uint32_t textureSlot = 0;

    void Set(const Vector3& worldPosition, const Vector2& textureCoordinate, Color32 vertexColor) {
        position = worldPosition;
        uv = textureCoordinate;
        color = vertexColor;
    }
};

/// Premultiplies a colour. Additive light is a colour that covers nothing, so it batches with the rest.
inline Color32 VertexColor(const Color& color, Blend blend = Blend::Normal) {
    const float alpha = Clamp01(color.a);
    return ToColor32(
        {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Normal ? alpha : 0.0f});
}

} // namespace halvek
