/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling a camera adds it to a shared list and disabling removes it; the main camera and the
 * painting order are both read from that list. The conversions all rest on the half extents seen
 * at a distance and on the rounded pixel area. The view handed to the renderer is built from the
 * same two, so picking and drawing agree.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace halvek {
namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

// A level ray gives none, even one lying in the plane, and so does a plane behind the origin. From
// y = 10 with direction.y = -0.5, height 0 is met at distance 20.
std::optional<Vector3> Ray::HitFloor(float height, float maxDistance) const {
    if (direction.y == 0.0f) return {};
    const float distance = (height - origin.y) / direction.y;
    if (distance < 0.0f || distance > maxDistance) return {};
    return PointAt(distance);
}

void Camera::Describe(Fields<Camera>& fields) {
    HALVEK_FIELDS(fields, main, orthographic, orthographicSize, fieldOfView, nearClip, farClip, viewport,
                  depth, layers, background);
}

// With several marked, the one enabled first wins.
Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : EnabledCameras()) {
        if (camera->main) return camera;
    }
    return {};
}

// Sorts a copy, so the shared list stays in enabling order, which the stable sort keeps among
// equal depths.
std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = EnabledCameras();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

bool Camera::Sees(RenderLayer layer) const {
    return layers.empty() || std::ranges::find(layers, layer) != layers.end();
}

// Rounds corners rather than sizes, so neighbouring viewports share an edge: 101 pixels split at
// 0.5 give 51 and 50.
Rect Camera::PixelArea() const {
    return Rect::FromCorners(glm::round(viewport.min() * Screen::Size()),
                             glm::round(viewport.max() * Screen::Size()));
}

float Camera::Aspect() const {
    // Not from the pixels, whose rounding would move everything a little with each size of window.
    return viewport.width * Screen::kCanvasWidth / (viewport.height * Screen::kCanvasHeight);
}

Vector2 Camera::HalfExtents(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const Vector2 extents = HalfExtents(local.z);
    // A perspective camera sees no extent at its own position, where the division below would
    // fail.
    if (extents.y == 0.0f) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / extents * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtents(point.z), point.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect area = PixelArea();
    // At least one pixel, as a tiny viewport can round to none.
    return {(Vector2(point) - area.min()) / glm::max(area.size(), 1.0f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect area = PixelArea();
    return {area.min() + Vector2(point) * area.size(), point.z};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    // Two depths under one pixel give the direction for either projection: parallel rays when
    // orthographic, spreading ones in perspective.
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

View Camera::MakeView() const {
    const Transform& eye = transform();
    const Rect area = PixelArea();
    View view{.viewport = {ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)},
              .position = eye.position(),
              .right = eye.right(),
              .up = eye.up(),
              .forward = eye.forward(),
              .orthographic = orthographic};

    // The frustum's sides are measured on the near plane.
    const Vector2 half = HalfExtents(nearClip);
    const Matrix4 projection = orthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The axes are perpendicular and of length one, so the transpose is the inverse rotation.
    const Matrix4 worldToEye = glm::transpose(glm::mat3(view.right, view.up, view.forward));
    view.worldToClip = projection * glm::translate(worldToEye, -view.position);
    return view;
}

} // namespace halvek
