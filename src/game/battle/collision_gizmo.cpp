/*
 * Draws the region's grid if asked, then the box of each object listed in the world's cells.
 * Disabled entities are in no cell, so they are not drawn.
 */
#include "game/battle/collision_gizmo.h"

#include <glm/ext/matrix_transform.hpp>
#include <unordered_set>

#include "engine/render/draw_list.h"

namespace halvek {
namespace {

constexpr float kGizmoLineWidth = 0.4f;

/// Outlines `box` on the level plane at `height`, with lines that cut it into columns and rows.
void DrawGizmoGrid(DrawList& list, const Rect& box, Vector2Int slices, float height, const Color& color) {
    // The quarter turn lays the flat rectangles on the ground, so their y runs along the world's
    // z; the lift to `height` is applied after it.
    const Matrix4 ground = glm::rotate(glm::translate(Matrix4(1.0f), kUp * height), kPi / 2, kRight);
    const auto line = [&](Vector2 center, Vector2 size) {
        list.AddRect(*Texture::White(), ground, Rect::FromCenter(center, size), {}, VertexColor(color));
    };
    // Both ends are included: 4 slices take 5 lines, and 1 slice draws just the two edges.
    for (int i = 0; i <= slices.x; ++i) {
        line({box.x + box.width * i / slices.x, box.center().y}, {kGizmoLineWidth, box.height});
    }
    for (int i = 0; i <= slices.y; ++i) {
        line({box.center().x, box.y + box.height * i / slices.y}, {box.width, kGizmoLineWidth});
    }
}

} // namespace

void CollisionGizmo::Draw(DrawList& list) {
    if (!World) return;
    if (IsDrawRegion) DrawGizmoGrid(list, CollisionRegion, {SliceCountX, SliceCountY}, 0.0f, Color::White());

    std::unordered_set<const Object*> drawn;
    for (const CollisionWorld::Segment& segment : World->Segments()) {
        for (const CollisionWorld::Entity* entity : segment.Entities) {
            const CollisionInfo& info = entity->Info;
            // A box that spans several cells is listed in each of them but drawn once.
            if (!drawn.insert(info.Go.Get()).second) continue;
            DrawGizmoGrid(list, Rect::FromCenter({info.X, info.Y}, {info.Width, info.Height}), {1, 1}, 1.0f,
                          DrawColor);
        }
    }
}

} // namespace halvek
