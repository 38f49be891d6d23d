#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"
#include "engine/resources/asset.h"

#include <cstddef>
#include <type_traits>

namespace halvek {

/// Draws a ribbon, facing the camera, along the way its object has come. It starts afresh whenever it is
/// enabled, so a pooled object leaves no streak from where it last was.
class TrailRenderer : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { _points.clear(); }

    void Draw(DrawList& list) override;
    bool IsBlank() const override { return _points.size() < 2 || time <= 0.0f; }

    /// Seconds that a point of the trail lasts.
    float time = 0.25f;
    /// While false the trail only fades.
    bool emitting = true;
    /// In world units, at the object and at the tail.
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);

protected:
    void OnEnable() override { Clear(); }

private:
    struct Point {
        /// Marks a side not yet worked out. No side worked out is ever longer than 1 in any coordinate.
        static constexpr float kUnknown = 2.0f;

        double time = 0.0;
        Vector3 position;
        /// Which way the ribbon's edge lies from the point, as the camera sees it: unit long, or zero. A
        /// point is drawn the same way from frame to frame until one of its neighbours changes, so it is
        /// worked out again only then, and until then its first coordinate is `kUnknown`. The mark rather
        /// than a flag of its own keeps a point to half a cache line.
        Vector3 side{kUnknown, 0.0f, 0.0f};

        bool sided() const { return side.x != kUnknown; }
        void Forget() { side.x = kUnknown; }
    };
    static_assert(sizeof(Point) == 32, "a point is half a cache line");
    // The points that stay are moved down as bytes. The vectors' copies are user-provided, so a point is not
    // trivially copyable, but it must hold nothing that a copy of its bytes would share or leak.
    static_assert(std::is_trivially_destructible_v<Point>, "a point holds plain numbers alone");
    static_assert(offsetof(Point, side) == offsetof(Point, position) + sizeof(Vector3) &&
                      offsetof(Point, side) + sizeof(Vector3) == sizeof(Point),
                  "a point's position and its side are read in lanes of four, that of the side from the last "
                  "coordinate of the position on");

    void LateUpdate() override;
    void Follow(const Point& head);
    void Expire(double oldest);
    /// Works out the sides that are not known, for a camera that looks along `sight`.
    void FindSides(const Vector3& sight);

    /// Oldest first. The last one moves with the object until it is far enough from the one before.
    std::vector<Point> _points;
    float _minVertexDistance = 1.0f;
    /// Which way the camera looked when the sides were worked out.
    Vector3 _sight{};
    Blend _blend = Blend::Normal;
    /// Its right edge leads; without one the ribbon is plain.
    Asset<Sprite> _sprite;
};

} // namespace halvek
