#pragma once

#include "engine/render/draw_list.h"

#include <optional>

namespace halvek {

/// What a canvas hands down its tree while it draws: where an object lies, and how the objects above it want
/// it to look. The canvas makes each child's member by member, so a new member must be handed down there.
struct WidgetPainter {
    DrawList& list;
    /// From the object's own space, whose origin is its pivot.
    Matrix4 localToWorld{1.0f};
    Color tint = Color::White();
    /// From 0, which leaves colours alone, to 1, which drains them.
    float greyness = 0.0f;
    /// The drawn object's `LocalRect()`, kept for its other widgets once one has asked for it: working it out
    /// asks the parents and their layout groups again. The walk fills it in where it places a rectangle in
    /// its parent's, and leaves it empty elsewhere.
    mutable std::optional<Rect> objectRect;

    /// A colour as it appears here.
    Color Shade(Color color) const;

    Vector3 ToWorld(Vector2 local) const { return localToWorld * Vector4(local, 0.0f, 1.0f); }

    /// Scales, turns and moves whatever is drawn from here on, about a point of the object.
    void Warp(Vector2 center, float scale, float degrees = 0.0f, Vector2 shift = Vector2(0.0f));

    void DrawRect(const Texture& texture, const Rect& rect, const UvRect& uv, Color color,
                  Blend blend = Blend::Normal) const;

    /// Lasts until `list.PopClip()`.
    void PushClip(const Rect& rect) const { list.PushClip(ToWorld(rect.min()), ToWorld(rect.max())); }
};

} // namespace halvek
