/*
 * Each late update puts the object at its offset point, turned like the camera, then moves it 2
 * units towards the camera.
 */
#include "game/battle/camera_facing_billboard.h"

namespace halvek {
namespace {

/// Draws a figure in front of its own shadow.
constexpr float kStepTowardsCamera = 2.0f;

} // namespace

void CameraFacingBillboard::Describe(Fields<CameraFacingBillboard>& fields) {
    HALVEK_FIELDS(fields, RenderCamera, PositionOffset, RotationPivot, RotationOffset);
}

void CameraFacingBillboard::LateUpdate() {
    const Ref<Camera> camera = RenderCamera ? RenderCamera : Camera::Main();
    if (!camera) return;

    Transform& tf = transform();
    const Quaternion facing = camera->transform().rotation();
    tf.SetRotation(facing * RotationOffset);

    const Vector3 stand = tf.parent() ? tf.parent()->TransformPoint(PositionOffset) : PositionOffset;
    // Keeps the pivot in place while the offset turns: without a turn the bracket is zero, and a
    // half turn about z with pivot (0, 1, 0) shifts by (0, 2, 0).
    const Vector3 position = stand + facing * (RotationPivot - RotationOffset * RotationPivot);
    tf.SetPosition(position + kStepTowardsCamera * Normalized(camera->transform().position() - position));
}

} // namespace halvek
