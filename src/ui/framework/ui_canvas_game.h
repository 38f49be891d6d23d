#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Camera;
class Canvas;

/// Marks the game's canvas and makes its camera known.
class UICanvasGame : public Component {
public:
    /// `argPos` is in pixels from the top left. Without a camera the result is zero.
    static Vector3 ScreenToWorldPoint(Vector2 argPos) { return ScreenToWorldPoint(uiCamera, argPos); }
    static Vector3 ScreenToWorldPoint(const Ref<Camera>& camera, Vector2 argPos);

    static inline Ref<Camera> uiCamera;

protected:
    void OnCreate() override;

private:
    Ref<Canvas> m_canvas;
};

} // namespace halvek
