#pragma once

#include "engine/render/renderer.h"
#include "engine/widgets/rect_transform.h"

namespace halvek {

class Camera;

/// Decides how many canvas units the screen measures.
class CanvasScaler : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// Pixels to a canvas unit on a screen of that size.
    float ScaleFactor(Vector2 screenSize) const;

    Vector2 referenceResolution{360.0f, 640.0f};
    /// At 0 the canvas is as wide as the reference, at 1 as high.
    float matchWidthOrHeight = 0.0f;
};

/// The root of a tree of widgets. It fills the view of an orthographic camera, and draws its tree in sibling
/// order: the widgets, and any other renderers that hang in it.
class Canvas : public Renderer {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The enabled canvases, in the order that touches meet them.
    static std::vector<Ref<Canvas>> FrontToBack();

    const Ref<Camera>& worldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);

    /// Sizes, scales and places the rectangle to cover what the camera sees, changing only what differs.
    void FitToCamera();

    /// The frontmost touchable object at a screen position.
    Ref<Object> HitTest(Vector2 screenPosition) const;

    void Draw(DrawList& list) override;
    bool DrawsDescendants() const override { return true; }

protected:
    void OnCreate() override { FitToCamera(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
};

} // namespace halvek
