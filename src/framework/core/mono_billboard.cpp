/*
 * Uses only the camera's rotation, not its position, so billboards with the same camera and
 * settings stay parallel wherever they stand.
 */
#include "framework/core/mono_billboard.h"

namespace halvek {

void MonoBillboard::Describe(Fields<MonoBillboard>& fields) {
    HALVEK_FIELDS(fields, referenceCamera, reverseFace, axis);
}

Vector3 MonoBillboard::GetAxis(Axis axis) {
    switch (axis) {
        case Axis::down: return -kUp;
        case Axis::left: return -kRight;
        case Axis::right: return kRight;
        case Axis::forward: return kForward;
        case Axis::back: return -kForward;
        default: return kUp;
    }
}

void MonoBillboard::OnCreate() {
    if (!referenceCamera) referenceCamera = Camera::Main();
}

void MonoBillboard::LateUpdate() {
    // A camera of the same scene is enabled only after this component was created.
    if (!referenceCamera) referenceCamera = Camera::Main();
    // Without a main camera the rotation stays as it is, and the search repeats in the next frame.
    if (!referenceCamera) return;
    const Quaternion view = referenceCamera->transform().rotation();
    // Both directions are camera axes turned into world space. With an unrotated camera and the
    // default fields, the object's +z becomes -kForward and its up kUp.
    transform().SetRotation(LookRotation(view * (reverseFace ? kForward : -kForward), view * GetAxis(axis)));
}

} // namespace halvek
