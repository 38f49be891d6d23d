#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Camera;

/// Keeps the view of the camera on its object at one aspect, with bands at the sides that are left over.
class UIWorldSpaceCameraScaler : public Component {
public:
    static void Describe(Fields<UIWorldSpaceCameraScaler>& fields);

    void Refresh();

    float defaultWidth = 1280.0f;
    float defaultHeight = 720.0f;

protected:
    void OnCreate() override;

private:
    void LateUpdate() override { FollowScreen(); }
    void FollowScreen();

    Ref<Camera> uiCamera;
    float cachedWidth = 0.0f;
    float cachedHeight = 0.0f;
};

} // namespace halvek
