#pragma once

#include "app/boot.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "support/profile_test.h"

namespace halvek {

/// Gives a test a new player's profile, a canvas for the game's own layouts, and a finger. No battle runs:
/// the test raises the battle's events itself.
class MainScreenTest : public ProfileTest {
protected:
    MainScreenTest() {
        Boot::RegisterAllTypes();
        Boot::InstallAllHooks();
        Input::Reset();
        Screen::FitWindow(720, 1280);
        Loop::Add(Loop::Stage::Input, &Input::BeginFrame);
    }

    void BuildServices() override {
        Build(R"({"base": "System/StringLocalizer"})", "Localizer");
        Build(R"({"base": "System/Framework"})", "Framework");
    }

    /// `children` is the canvas's "children" member in the template format.
    void Show(std::string_view children) {
        Json scene = Json::Parse(
            R"({"children": {"UiCamera": {"base": "Kit/Camera"}, "Canvas": {"base": "Kit/Canvas"}}})");
        scene.Find("children")->Find("Canvas")->Set("children", Json::Parse(children));
        canvas = Templates::Build("Screen", scene)->Find("Canvas");
        RunFrames(2);
    }

    /// The path's first name may lie anywhere on the canvas.
    Object& At(std::string_view path) const {
        const std::size_t slash = path.find('/');
        const Ref<Object> first = canvas->FindDescendant(path.substr(0, slash));
        return slash == path.npos ? *first : *first->Find(path.substr(slash + 1));
    }

    bool IsShown(std::string_view path) const { return At(path).activeInHierarchy(); }
    std::string TextAt(std::string_view path) const { return At(path).GetComponent<Label>()->text(); }

    /// Points are in the canvas's world units, as the positions of units are.
    static Vector2 ToPixels(Vector2 point) {
        return Screen::Size() / 2.0f + point * (Screen::Size().y / 200.0f);
    }

    static void Press(Vector2 point) {
        Input::PostPointerButton(ToPixels(point), true);
        RunFrames();
    }
    static void MoveTo(Vector2 point) {
        Input::PostPointerMove(ToPixels(point));
        RunFrames();
    }
    static void Release() {
        Input::PostPointerButton(Input::PointerPosition(), false);
        RunFrames(2);
    }

    Ref<Object> canvas;
};

} // namespace halvek
