#pragma once

#include "engine/render/camera.h"

namespace halvek {

/// Stands its object on its parent and turns it to the camera, after everything else has moved. It owns the
/// object's position and rotation, so animate the offsets instead.
class CameraFacingBillboard : public Component {
public:
    static void Describe(Fields<CameraFacingBillboard>& fields);

    /// The main camera when empty.
    Ref<Camera> RenderCamera;
    Vector3 PositionOffset{};
    /// The point that `RotationOffset` turns about.
    Vector3 RotationPivot{};
    Quaternion RotationOffset{};

private:
    void LateUpdate() override;
};

} // namespace halvek
