#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

#include <optional>

namespace halvek {

struct Ray {
    Vector3 origin;
    /// Of length one.
    Vector3 direction;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    /// Where the ray meets the level plane at `height`, if it does within `maxDistance`.
    std::optional<Vector3> HitFloor(float height, float maxDistance) const;
};

/// How a camera tells which of two things is further away. By default a perspective camera goes by their
/// distance from it; `Orthographic` goes by their depth along its axis, as an orthographic camera always
/// does.
enum class TransparencySortMode { Default, Orthographic };

/// Looks along its object's +z and paints the layers it sees into its part of the screen.
///
/// Viewport points run from (0, 0) at the bottom left of that part to (1, 1); screen points are pixels from
/// the bottom left of the screen. The z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera marked `main`; none without one.
    static Ref<Camera> Main();

    /// The enabled cameras in the order they paint.
    static std::vector<Ref<Camera>> All();

    bool main = false;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees, in world units.
    float orthographicSize = 100.0f;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// As fractions of the screen.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Cameras of greater depth paint later.
    int depth = 0;
    /// The layers it sees; all of them when empty.
    std::vector<RenderLayer> layers;
    /// Fills the viewport before anything is drawn. Transparent leaves what earlier cameras painted.
    Color background{0.0f, 0.0f, 0.0f, 0.0f};
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;

    bool Sees(RenderLayer layer) const;

    Rect PixelArea() const;
    float PixelWidth() const { return PixelArea().width; }
    float PixelHeight() const { return PixelArea().height; }
    float Aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;

    /// The ray through a pixel, starting on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;

    View MakeView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height that the camera sees at a distance.
    Vector2 HalfExtents(float distance) const;
};

} // namespace halvek
