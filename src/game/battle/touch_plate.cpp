#include "game/battle/touch_plate.h"

#include "engine/render/camera.h"

namespace halvek {
namespace {

/// The floor that touches land on lies at the characters' waists. On the ground, a finger on a character's
/// head would land too far behind it to pick it.
constexpr float kTouchFloorHeight = 6.0f;

void RaiseOnFloor(const EventEx::Type<Vector3>& event, const PointerEvent& touch) {
    if (const std::optional<Vector3> point = TouchPlate::RaycastFloor(touch.position)) event.Call(*point);
}

} // namespace

std::optional<Vector3> TouchPlate::RaycastFloor(Vector2 screenPosition) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(screenPosition).HitFloor(kTouchFloorHeight, camera->farClip);
}

void TouchPlate::OnStart() {
    UITouchPlay::onPointerDown.Add({this, &TouchPlate::OnPointerDown});
    UITouchPlay::onDrag.Add({this, &TouchPlate::OnDrag});
    UITouchPlay::onEndDrag.Add({this, &TouchPlate::OnEndDrag});
}

void TouchPlate::OnDestroy() {
    UITouchPlay::onPointerDown.Delete({this, &TouchPlate::OnPointerDown});
    UITouchPlay::onDrag.Delete({this, &TouchPlate::OnDrag});
    UITouchPlay::onEndDrag.Delete({this, &TouchPlate::OnEndDrag});
}

void TouchPlate::OnPointerDown(const PointerEvent& event) {
    RaiseOnFloor(onPointerDown, event);
}

void TouchPlate::OnDrag(const PointerEvent& event) {
    RaiseOnFloor(onDrag, event);
}

void TouchPlate::OnEndDrag(const PointerEvent& event) {
    RaiseOnFloor(onEndDrag, event);
}

} // namespace halvek
