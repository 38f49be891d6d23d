#pragma once

#include "engine/render/camera.h"
#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// Turns its object to face the plane of a camera, after everything else has moved.
class MonoBillboard : public CachedMonoBehaviour {
public:
    enum class Axis { up, down, left, right, forward, back };

    static void Describe(Fields<MonoBillboard>& fields);

    /// Up for a value outside the enumeration.
    static Vector3 GetAxis(Axis axis);

    /// The main camera when unset.
    Ref<Camera> referenceCamera;
    /// Points the object's +z away from the camera instead of toward it.
    bool reverseFace = false;
    /// The camera's axis that serves as the object's up.
    Axis axis = Axis::up;

private:
    void OnCreate() override;
    void LateUpdate() override;
};
HALVEK_ENUM(MonoBillboard::Axis, up, down, left, right, forward, back);

} // namespace halvek
