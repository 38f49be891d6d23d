/*
 * Fits the camera's viewport to the aspect of defaultWidth to defaultHeight. FollowScreen calls
 * Refresh only when the screen size differs from the cached one, which starts at zero.
 */
#include "ui/framework/ui_world_space_camera_scaler.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace halvek {

void UIWorldSpaceCameraScaler::Describe(Fields<UIWorldSpaceCameraScaler>& fields) {
    HALVEK_FIELDS(fields, defaultWidth, defaultHeight);
}

void UIWorldSpaceCameraScaler::Refresh() {
    if (!uiCamera) return;
    const Vector2 screen = Screen::Size();
    // A 960 by 720 screen gives 0.75, so the view takes the full width and 0.75 of the height.
    const float ratio = (screen.x / screen.y) / (defaultWidth / defaultHeight);
    uiCamera->viewport =
        Rect::FromCenter(Vector2(0.5f), ratio < 1.0f ? Vector2(1.0f, ratio) : Vector2(1.0f / ratio, 1.0f));
}

void UIWorldSpaceCameraScaler::OnCreate() {
    // Must precede FollowScreen, which caches the size even if Refresh finds no camera.
    uiCamera = GetComponent<Camera>();
    FollowScreen();
}

void UIWorldSpaceCameraScaler::FollowScreen() {
    const Vector2 screen = Screen::Size();
    if (screen == Vector2(cachedWidth, cachedHeight)) return;
    cachedWidth = screen.x;
    cachedHeight = screen.y;
    Refresh();
}

} // namespace halvek
