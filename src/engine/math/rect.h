/*
 * Stores a corner and a size, and derives the other edges on demand. A negative size is kept as
 * given until `Normalized` is called; before that, `Contains` finds no point inside.
 */
#pragma once

#include "engine/math/vector.h"

namespace halvek {

/// An axis-aligned rectangle: its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Corners passed in the wrong order give a negative width or height.
    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// The upper edges are outside.
    bool Contains(Vector2 point) const {
        // Half-open edges give a shared border to one neighbour: x = 10 belongs to the rectangle
        // from 10 to 20, not to that from 0 to 10.
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    bool Overlaps(const Rect& other) const {
        // Strict comparisons mean that rectangles which only touch do not overlap.
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    /// The same area with a positive width and height.
    Rect Normalized() const { return FromCorners(glm::min(min(), max()), glm::max(min(), max())); }

    bool operator==(const Rect&) const = default;
};

} // namespace halvek
