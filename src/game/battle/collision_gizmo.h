#pragma once

#include "engine/render/renderer.h"
#include "game/battle/collision_world.h"

namespace halvek {

/// Draws a collision world's cells and boxes on the ground. Only a developer ever makes one.
class CollisionGizmo : public Renderer {
public:
    void Draw(DrawList& list) override;

    Ref<CollisionWorld> World;
    Color DrawColor;
    bool IsDrawRegion = false;
    Rect CollisionRegion;
    int SliceCountX = 0;
    int SliceCountY = 0;
};

} // namespace halvek
