/*
 * Draws a sprite as one tinted rectangle. `Draw` works out the world matrix and hands over to
 * `DrawAt`, which tests again for a missing sprite or no alpha because the painter may call it
 * directly.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace halvek {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, _sprite, _color, _size, _blend);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite() || _color.a <= 0.0f) return;
    DrawAt(list, transform().LocalToWorld());
}

void SpriteRenderer::DrawAt(DrawList& list, const Matrix4& localToWorld) {
    const Sprite* shown = sprite().get();
    if (!shown || _color.a <= 0.0f) return;

    const Vector2 size = _size.value_or(shown->size);
    // Puts the pivot at the origin: 100 by 40 with pivot (0.5, 0.5) starts at (-50, -20).
    const Rect rect{-shown->pivot.x * size.x, -shown->pivot.y * size.y, size.x, size.y};
    list.AddRect(*shown->texture, localToWorld, rect, shown->uv,
                 VertexColor(_color.WithAlpha(_color.a * list.Opacity()), _blend));
}

} // namespace halvek
