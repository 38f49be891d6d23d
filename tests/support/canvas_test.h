#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "support/engine_test.h"

namespace halvek {

/// Gives a test a canvas on a screen of two pixels to the unit, and a finger. Points are canvas units from
/// the bottom left.
class CanvasTest : public EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 2.0f;

    CanvasTest() {
        Input::Reset();
        Screen::FitWindow(720, 1280);
        Loop::Add(Loop::Stage::Input, &Input::BeginFrame);
    }

    /// `children` is the canvas's "children" member in the template format.
    void Show(std::string_view children) {
        Json scene = Json::Parse(R"({"children": {
            "Eye": {"position": [0, 0, -100], "Camera": {"orthographic": true}},
            "Canvas": {"RectTransform": {"width": 360, "height": 640}, "CanvasScaler": {},
                       "Canvas": {"worldCamera": "Eye"}}}})");
        scene.Find("children")->Find("Canvas")->Set("children", Json::Parse(children));
        canvas = Templates::Build("Test", scene)->Find("Canvas");
        RunFrames();
    }

    Object& At(std::string_view name) const { return *canvas->FindDescendant(name); }

    template <class T>
    T& The(std::string_view name) const {
        return *At(name).GetComponent<T>();
    }

    /// Where an object lies on the canvas, to a hundredth of a unit.
    Rect AreaOf(std::string_view name) const {
        const std::array<Vector3, 4> corners = The<RectTransform>(name).WorldCorners();
        const auto onCanvas = [&](const Vector3& world) {
            const Vector2 point =
                Vector2(canvas->transform().InverseTransformPoint(world)) + Vector2(180, 320);
            return glm::round(point * 100.0f) / 100.0f;
        };
        return Rect::FromCorners(onCanvas(corners[0]), onCanvas(corners[2]));
    }

    static void Press(Vector2 point) {
        Input::PostPointerButton(point * kPixelsPerUnit, true);
        RunFrames();
    }
    static void MoveTo(Vector2 point) {
        Input::PostPointerMove(point * kPixelsPerUnit);
        RunFrames();
    }
    static void Release() {
        Input::PostPointerButton(Input::PointerPosition(), false);
        RunFrames();
    }
    static void PressKey(Key key) {
        for (const bool down : {true, false}) {
            Input::PostKey(key, down);
            RunFrames();
        }
    }
    void Tap(std::string_view name) const {
        Press(AreaOf(name).center());
        Release();
    }

    Ref<Object> canvas;
};

} // namespace halvek
