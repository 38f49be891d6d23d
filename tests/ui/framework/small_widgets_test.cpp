/*
 * Checks the small interface widgets one by one: badges, counters, spinners, lists, gestures,
 * fields, effects and outlines. Each test builds a minimal layout from JSON, drives it with direct
 * calls, touches or elapsed time, and reads back the scene or the log of callbacks. Several check
 * just before and just after a moment, which pins down when a change takes place.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "support/event_log.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/effect.h"
#include "ui/framework/text_mesh_outline.h"
#include "ui/framework/ui_button_event.h"
#include "ui/framework/ui_framework_test.h"
#include "ui/framework/ui_gesture_menu.h"
#include "ui/framework/ui_grid_root.h"
#include "ui/framework/ui_indicator_group.h"
#include "ui/framework/ui_rotational_spinner.h"
#include "ui/framework/ui_scroll_setter.h"
#include "ui/framework/ui_sequential_spinner.h"
#include "ui/framework/ui_text_slide.h"
#include "ui/framework/ui_value_changed.h"
#include "ui/framework/ui_wide_screen_scaler.h"
#include "ui/framework/virtual_pad.h"

namespace halvek {
namespace {

using SmallWidgetsTest = UiFrameworkTest;

// Makes UpdateCount public, so that a test can set a count by hand.
class HandSetIndicator : public UIBaseIndicator {
public:
    using UIBaseIndicator::UpdateCount;
};

TEST_F(SmallWidgetsTest, MenuBadgeShowsTheMostUrgentGroupWithACount) {
    // Must come before Show, because the layout names this type.
    Types::Register<HandSetIndicator>();
    Show(
        R"({"Mail": {"HandSetIndicator": {}}, "Lab": {"HandSetIndicator": {}}, "Runes": {"HandSetIndicator": {}},
             "Menu": {"UIMenuUsableIndicator": {"m_indicatorRed": "Red", "m_indicatorBlue": "Blue"}},
             "Red": {"UIIndicatorGroup": {"m_lstSubIndicators": ["Mail"]}},
             "Blue": {"UIIndicatorGroup": {"m_lstSubIndicators": ["Lab", "Runes"]}}})");
    The<HandSetIndicator>("Lab").UpdateCount(2);
    The<HandSetIndicator>("Runes").UpdateCount(3);
    // Blue adds up its two indicators, 2 + 3, and is shown while red has no count.
    EXPECT_EQ(The<UIIndicatorGroup>("Blue").count().Value(), 5);
    EXPECT_TRUE(At("Blue").activeSelf() && !At("Red").activeSelf());
    The<HandSetIndicator>("Mail").UpdateCount(1);
    // Red wins with a count of 1 against 5: the order of urgency decides, not the size.
    EXPECT_TRUE(At("Red").activeSelf() && !At("Blue").activeSelf());
}

TEST_F(SmallWidgetsTest, CounterSlidesFromWhereItIsAndLosesItsTintAfterArriving) {
    Show(R"({"Count": {"RectTransform": {}, "Label": {}, "UITextSlideInt": {}}})");
    Label& label = The<Label>("Count");
    UITextSliderExtensions::SafeSetDelayValue(label, 0, 100);
    RunSeconds(0.5);
    // Half of a slide of one second from 0 to 100. The label is green while it gains.
    EXPECT_EQ(label.text(), "50");
    EXPECT_EQ(label.color(), Color(0, 1, 0));

    The<UITextSlideInt>("Count").SetDelayValue(-1);
    RunSeconds(0.5);
    // The new slide starts from the 50 on show and not from the old goal of 100. Halfway to -1 is
    // 24.5, shown as 24.
    EXPECT_EQ(label.text(), "24");
    // Ends 0.1 seconds after arrival, when the final value stands but the tint has not yet gone.
    RunSeconds(0.6);
    EXPECT_EQ(label.text(), "-1");
    EXPECT_EQ(label.color(), Color(1, 0, 0));
    RunSeconds(0.2);
    EXPECT_EQ(label.color(), Color::White());
    // The distance between these limits does not fit in 32 bits, so it must be worked out in a
    // wider type. The middle, -0.5, becomes 0.
    EXPECT_EQ(UITextSlideInt::LerpValue(INT32_MIN, INT32_MAX, 0, 2, 1), 0);
}

TEST_F(SmallWidgetsTest, MoneyCounterGroupsDigitsFromItsFirstUse) {
    Show(R"({"Gold": {"RectTransform": {}, "Label": {}, "UITextSliderMoney": {"m_szPostfix": " G"}}})");
    UITextSliderExtensions::SafeSetValue(The<Label>("Gold"), 1234567.8);
    // The fraction is rounded, not cut off: 1234567.8 gives 1,234,568. No frame has run since the
    // value was set.
    EXPECT_EQ(The<Label>("Gold").text(), "1,234,568 G");
}

TEST_F(SmallWidgetsTest, SpinnersStopOnTheChosenItemAndDropAnInterruptedCallback) {
    Show(R"({"Wheel": {"UIRotationalSpinner": {"m_lstItems": ["A", "B", "A", "B"], "m_transSpinner": "."}},
             "Lights": {"UISequentialSpinner": {"m_lstItems": ["A", "B"]}},
             "A": {"UIRotationalSpinItem": {}, "UISequentialSpinItem": {"m_objSelected": "Lit"}},
             "B": {"UIRotationalSpinItem": {}, "UISequentialSpinItem": {"m_objRewarded": "Won"}},
             "Lit": {}, "Won": {"active": false}})");
    auto& wheel = The<UIRotationalSpinner<>>("Wheel");
    wheel.Spin(1, Note("dropped"));
    // Stops short of the first spin's end, so that the next one interrupts it and "dropped" is
    // never logged.
    RunSeconds(1);
    wheel.Spin(3, Note("wheel"));
    The<UISequentialSpinner<>>("Lights").Spin(1, Note("lights"));
    // Just short of the end at 3 seconds: the wheel is still over a degree away and neither
    // callback has run.
    RunSeconds(2.96);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 268.6, 0.2);
    EXPECT_EQ(log, "");
    RunSeconds(0.1);
    // Four items lie 90 degrees apart, so index 3 stands at 270.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270, 0.01);
    // The lights end on B, which turns its reward mark on, while A's selection mark is off.
    EXPECT_TRUE(At("Won").activeSelf() && !At("Lit").activeSelf());
    EXPECT_EQ(log, "wheel lights ");
}

TEST_F(SmallWidgetsTest, GridMakesAndRemovesItemsAtOnceAndTheSetterCentresOne) {
    Show(R"({"List": {"RectTransform": {"bottom": 0, "height": 100},
        "UIGridRoot": {"m_objGridItem": "Item"}, "UIScrollSetter": {"m_transContents": "Content", "m_transMask": "."},
        "children": {"Content": {"RectTransform": {"top": 0, "height": "fit"}, "VerticalLayout": {},
            "children": {"Item": {"RectTransform": {"height": 40}, "Label": {}}}}}}})");
    UIGridRoot& grid = The<UIGridRoot>("List");
    // The template has no Button, so this gives nothing and must leave no item behind to be
    // counted below.
    EXPECT_FALSE(grid.CreateItem<Button>());
    for (int i = 0; i < 10; ++i) grid.CreateItem<Label>()->object().SetName(std::to_string(i));
    grid.DeleteItem(0);
    // Nine items are left, with indices 0 to 8, so this index is out of range and removes nothing.
    grid.DeleteItem(9);
    EXPECT_EQ(grid.itemCount(), 9);

    The<UIScrollSetter>("List").SetScrollPosition(grid.GetItem<RectTransform>(5));
    RunSeconds(0.6);
    // With "0" deleted, index 5 is the item named "6". The mask is 100 high from the bottom, so
    // its centre is at 50.
    EXPECT_EQ(AreaOf("6").center().y, 50);

    grid.ClearItems();
    // The one child left is the template, which is needed to make further items.
    EXPECT_EQ(At("Content").children().size(), 1);
}

TEST_F(SmallWidgetsTest, SwipeFiresOncePerDragAndMeasuresByTheScreensHeight) {
    Show(R"({"Area": {"RectTransform": {}, "UIGestureMenu": {}}})");
    The<UIGestureMenu>("Area").m_eventDown.Add(Note("down"));
    The<UIGestureMenu>("Area").m_eventLeft.Add(Note("left"));
    // The first stroke is long enough at its halfway move, so the second move must not fire again.
    // A stroke of 60 is too short and one of 70 is enough; its longer side decides the direction.
    const std::pair<Vector2, std::string> cases[] = {{{0, 200}, "down "}, {{60, 0}, ""}, {{70, 20}, "left "}};
    for (const auto& [stroke, expected] : cases) {
        Press({100, 100});
        for (const float part : {0.5f, 1.0f}) MoveTo(Vector2(100) + stroke * part);
        Release();
        EXPECT_EQ(TakeLog(), expected);
    }
}

TEST_F(SmallWidgetsTest, PadInputIsAtMostOneLongAndEndsWithTheTouch) {
    Show(
        R"({"Pad": {"RectTransform": {"left": 0, "bottom": 0, "width": 90, "height": 90}, "VirtualPad": {}}})");
    Press({89, 1});
    // The pad's centre is (45, 45), so the touch is off by (44, -44), a length of about 62 and
    // more than the radius of 45. The input keeps that direction with a length of 1.
    EXPECT_LT(Distance(The<VirtualPad>("Pad").input(), Vector3(0.7071f, -0.7071f, 0)), 1e-3f);
    Release();
    EXPECT_EQ(The<VirtualPad>("Pad").input(), Vector3(0));
}

TEST_F(SmallWidgetsTest, OnlyReturnSubmitsAField) {
    Show(R"({"Code": {"RectTransform": {"height": 30}, "InputField": {"text": "GIFT"}}})");
    InputFieldEx::AddListnerOnEnter(The<InputField>("Code"), [this](std::string code) { log += code; });
    Tap("Code");
    // A touch elsewhere ends the editing without submitting. The text is logged once, so only the
    // later Return did it.
    Press({5, 5});
    Release();
    Tap("Code");
    PressKey(Key::Return);
    EXPECT_EQ(log, "GIFT");
}

TEST_F(SmallWidgetsTest, EffectWaitsForItsBodyAndPlaysOncePerRequest) {
    Show(R"({"Spark": {"position": [1, 0, 0]}, "Body": {"active": false}})");
    Object& body = At("Body");
    EffectOnEnable effect{.m_objPrefab = At("Spark"), .m_posOffset = {0, 2, 0}};
    // The body is inactive, so the request is only remembered and nothing is made yet.
    effect.Play(body);
    EXPECT_TRUE(body.children().empty());
    body.SetActive(true);
    // The effect is a plain local value here, so the test itself tells it that the body was
    // enabled.
    effect.OnEnable(body);
    // The prefab's own position (1, 0, 0) plus the offset (0, 2, 0).
    EXPECT_EQ(effect.m_objEffect->transform().localPosition(), Vector3(1, 2, 0));
    effect.OnEnable(body);
    // The request was used up by the first call, so enabling again hides the effect instead of
    // replaying it.
    EXPECT_FALSE(effect.m_objEffect->activeSelf());
    effect.Play(body);
    // The hidden effect is used again, and no second one is added.
    EXPECT_EQ(body.children().size(), 1);
}

TEST_F(SmallWidgetsTest, OutlinesFollowTheirText) {
    const Ref<TextMesh> text = Spawn<TextMesh>();
    TextMeshEx::SetOutlineText(text, "first");
    RunFrames();
    text->paint.color.a = 0.5f;
    TextMeshEx::SetOutlineText(text, "second");
    // The second call must update the eight copies of the first, not add eight more.
    ASSERT_EQ(text->object().children().size(), 8);
    const Ref<TextMesh> copy = text->object().children()[7].GetComponent<TextMesh>();
    EXPECT_EQ(copy->text, "second");
    EXPECT_EQ(copy->paint.color, Color(0, 0, 0, 0.25f));
}

TEST_F(SmallWidgetsTest, AGainShowsForItsTimeAndALossNotAtAll) {
    Show(
        R"({"Gain": {"active": false, "RectTransform": {}, "UIValueChanged": {"m_objDiff": "Text", "m_txtDiff": "Text"},
                      "children": {"Text": {"RectTransform": {}, "Label": {}}}}})");
    // A Ref can outlive its object and then tests false, which the last check relies on.
    const Ref<UIValueChanged> gain = The<UIValueChanged>("Gain");
    gain->object().SetActive(true);
    gain->SetDiffValue(-3);
    EXPECT_FALSE(At("Text").activeSelf());
    gain->SetDiffValue(7);
    // The gain lasts 2 seconds: still there at 1.9, and destroyed by 2.1.
    RunSeconds(1.9);
    EXPECT_TRUE(At("Text").activeSelf());
    EXPECT_EQ(The<Label>("Text").text(), "+7");
    RunSeconds(0.2);
    EXPECT_FALSE(gain);
}

TEST_F(SmallWidgetsTest, AnEventButtonTellsOfATouchEvenWhenItCannotBeClicked) {
    Show(R"({"Key": {"RectTransform": {}, "HitArea": {}, "UIButtonEvent": {}}})");
    UIButtonEvent& key = The<UIButtonEvent>("Key");
    key.onPointerDown.Add(Note("down"));
    key.onPointerUp.Add(Note("up"));
    key.onClick.Add(Note("click"));
    Tap("Key");
    EXPECT_EQ(TakeLog(), "down up click ");
    // This holds back the click alone; press and release are still reported.
    key.SetInteractable(false);
    Tap("Key");
    EXPECT_EQ(TakeLog(), "down up ");
}

TEST_F(SmallWidgetsTest, AWideLayoutTakesItsPortraitMatchAndHearsOfEachResizeOnce) {
    // Listens before Show, so that calls made while the layout starts are counted too.
    const EventLog resizes(UIWideScreenScaler::onChangedResolution);
    Show(R"({"Fit": {"UIWideScreenScaler": {"m_arrCanvasScaler": ["Canvas"], "portraitMatch": 0.4}}})");
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.4f);
    Screen::FitWindow(360, 640);
    // Several frames, so that a report repeated in each of them would raise the count above 2.
    RunFrames(3);
    EXPECT_EQ(resizes.count(), 2);
}

} // namespace
} // namespace halvek
