/*
 * Checks which window or object holds the focus, and how layouts and cameras adapt to the screen.
 * The focus tests write callbacks into one log, whose order is the result. The adaptation tests
 * either resize the window or set the event manager's screen values directly, then compare areas
 * in canvas units, where the canvas is 360 by 640.
 */
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/widgets/native_display.h"
#include "ui/framework/ui_canvas_scaler.h"
#include "ui/framework/ui_event_manager.h"
#include "ui/framework/ui_focus_object.h"
#include "ui/framework/ui_focus_window.h"
#include "ui/framework/ui_framework_test.h"

namespace halvek {
namespace {

using FocusTest = UiFrameworkTest;
using ScreenAdaptationTest = UiFrameworkTest;

TEST_F(FocusTest, FocusFollowsTheNewestWindowAndSkipsOneEnabledBehindAnother) {
    // A opts out of closing with all the others, so it can get the focus back when B closes.
    Show(R"({"Behind": {"active": false, "UIFocusWindow": {}},
             "A": {"active": false, "UIFocusWindow": {"m_bCloseAll": false}},
             "B": {"active": false, "UIFocusWindow": {}}})");
    for (const std::string name : {"Behind", "A", "B"}) {
        The<UIFocusWindow>(name).onFocused.Add(Note("+" + name));
        The<UIFocusWindow>(name).onUnfocused.Add(Note("-" + name));
    }
    At("A").SetActive(true);
    The<UIFocusWindow>("B").OpenWindow();
    // Opening the focused window again must log nothing.
    The<UIFocusWindow>("B").OpenWindow();
    // Enabled without OpenWindow while B has the focus, so it neither takes the focus nor logs.
    At("Behind").SetActive(true);
    UIFocusWindow::CloseAllWindow();
    EXPECT_EQ(log, "+A -A +B -B +A ");
    EXPECT_TRUE(At("Behind").activeSelf());
    // Behind is still active here, yet the focus does not fall to it.
    At("A").SetActive(false);
    EXPECT_FALSE(UIFocusWindow::GetFocusedWindow());
}

TEST_F(FocusTest, BackKeyGoesToTheNewestObjectThatHasAnAction) {
    Show(R"({"Events": {"UIEventManager": {}}, "Old": {"UIFocusObject": {}}, "New": {"UIFocusObject": {}},
             "Idle": {"UIFocusObject": {}}})");
    The<UIFocusObject>("Old").onEscapeKey.Add(Note("old"));
    The<UIFocusObject>("New").onEscapeKey.Add(Note("new"));
    UIEventManager::onInputEscape.Add(Note("nobody"));
    // Idle comes last in the layout but has no action, so the first press passes it by and reaches
    // New. Once New and Old are off, the press goes to the global event.
    for (const char* name : {"New", "Old", "Idle"}) {
        PressKey(Key::Back);
        At(name).SetActive(false);
    }
    // The event is static and not part of the scene, so its listener is taken off here.
    UIEventManager::onInputEscape.DeleteAll();
    EXPECT_EQ(log, "new old nobody ");
}

TEST_F(ScreenAdaptationTest, SafeAreaClearsTheCutoutAndTheBorderAndFollowsAResize) {
    struct NotchedDisplay : NativeDisplay {
        // The negative bottom inset must count as none, so the area still starts at 0.
        std::optional<Insets> CutoutInsets() const override { return Insets{.top = 100, .bottom = -5}; }
        void SetFullScreen(bool) override {}
    };
    Service<NativeDisplay>::Set(std::make_shared<NotchedDisplay>());
    Show(R"({"Events": {"UIEventManager": {}},
             "Safe": {"RectTransform": {}, "UICanvasSafeArea":
                      {"m_arrRectTransforms": ["."], "m_bPixel": true, "m_borderPortrait": [20, 0, 20, 0]}}})");
    // The window has two pixels to a unit at first: the border of 20 takes 10 units from each
    // side, and the cutout of 100 takes 50 from the top, leaving 340 by 590.
    EXPECT_EQ(AreaOf("Safe"), (Rect{10, 0, 340, 590}));
    Screen::FitWindow(360, 640);
    RunFrames();
    // Now a pixel is a unit, so the same insets take 20 and 100.
    EXPECT_EQ(AreaOf("Safe"), (Rect{20, 0, 320, 540}));
    Service<NativeDisplay>::Set(nullptr);
}

TEST_F(ScreenAdaptationTest, ScalerMatchesTheSideThatKeepsTheReferenceInView) {
    Show(R"({"Scaler": {"CanvasScaler": {"referenceResolution": [720, 1280]}, "UICanvasScaler": {}}})");
    // The middle case is wider than the reference. Matching its width would give a scale of 2 and
    // leave 1920 / 2 = 960 units of height, less than the 1280 needed, so it matches the height.
    const std::tuple<Vector2, float, float> cases[] = {{{1080, 1920}, 0, 720.0f / 1080},
                                                       {{1440, 1920}, 1, 1280.0f / 1920},
                                                       {{1080, 2340}, 0, 720.0f / 1080}};
    for (const auto& [resolution, match, multiplier] : cases) {
        UIEventManager::onScreenResolution.SetValue(resolution);
        EXPECT_EQ(The<CanvasScaler>("Scaler").matchWidthOrHeight, match);
        EXPECT_FLOAT_EQ(UICanvasScaler::GetAspectRatioMultiplier(), multiplier);
    }
}

TEST_F(ScreenAdaptationTest, CameraScalerBandsTheSidesThatAreLeftOver) {
    Show(R"({"Wide": {"Camera": {}, "UIWorldSpaceCameraScaler": {"defaultWidth": 9, "defaultHeight": 8}},
             "Tall": {"Camera": {}, "UIWorldSpaceCameraScaler": {"defaultWidth": 9, "defaultHeight": 32}}})");
    // The window is 9 by 16. A view of 9 by 8 fills its width and half its height, centred; one of
    // 9 by 32 fills the height and half the width.
    EXPECT_EQ(The<Camera>("Wide").viewport, (Rect{0, 0.25f, 1, 0.5f}));
    EXPECT_EQ(The<Camera>("Tall").viewport, (Rect{0.25f, 0, 0.5f, 1}));
}

TEST_F(ScreenAdaptationTest, RectangleSwapsItsLayoutWithTheOrientation) {
    Show(R"({"Events": {"UIEventManager": {}},
             "Box": {"RectTransform": {"inset": 10}, "UIRectTransform": {"m_arrSettings": [
                 {"m_orientation": 1, "m_offsetMin": [5, 5], "m_offsetMax": [25, 45], "m_pivot": [1, 0]}]}}})");
    EXPECT_EQ(AreaOf("Box"), (Rect{5, 5, 20, 40}));
    UIEventManager::onScreenOrientation.SetValue(
        UIEventManager::Normalize(ScreenOrientation::LandscapeRight));
    // No setting exists for landscape, so the box returns to its own inset of 10. Only the
    // orientation value changed, and the canvas is still 360 by 640.
    EXPECT_EQ(AreaOf("Box"), (Rect{10, 10, 340, 620}));
}

} // namespace
} // namespace halvek
