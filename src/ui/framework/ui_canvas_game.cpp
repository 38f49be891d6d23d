/*
 * Publishes the canvas camera in a static and converts screen positions with it.
 */
#include "ui/framework/ui_canvas_game.h"

#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace halvek {

Vector3 UICanvasGame::ScreenToWorldPoint(const Ref<Camera>& camera, Vector2 argPos) {
    if (!camera) return Vector3(0.0f);
    // Flips y to count from the bottom: 100 on a 1080 high camera becomes 980.
    return camera->ScreenToWorldPoint({argPos.x, camera->PixelHeight() - argPos.y, camera->nearClip});
}

void UICanvasGame::OnCreate() {
    m_canvas = GetComponent<Canvas>();
    if (m_canvas) uiCamera = m_canvas->worldCamera();
}

} // namespace halvek
