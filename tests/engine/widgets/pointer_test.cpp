/*
 * Drives widgets with a simulated pointer, wheel and keyboard and checks what they do in answer.
 * Positions are given in canvas units from the bottom left, and a gesture is a Press, some MoveTo
 * calls and a Release, in that order. Small recorder components write down the events they
 * receive, so a test can compare their order as one string. The widget tests read values, areas
 * and colours instead.
 */
#include "engine/widgets/pointer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_painter.h"
#include "support/canvas_test.h"

namespace halvek {
namespace {

// Appends a word for each event, so one string shows both which events came and in what order.
class PressRecorder : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }

    std::string log;
};

// Moves are summed rather than logged, which keeps the log independent of how many steps a drag is
// split into.
class DragRecorder : public PressRecorder, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }

    Vector2 moved;
};

// The list spans y from 100 to 300 and the content is 1000 high, so it can scroll by 1000 - 200 =
// 800. The row lies between y 50 and 150, and its lower half is cut off by the list's bottom edge.
constexpr std::string_view kScrollingList = R"({"List": {
    "RectTransform": {"bottom": 100, "height": 200}, "ScrollView": {"content": "Content"},
    "children": {"Content": {"RectTransform": {"top": 0, "height": 1000}, "children": {
        "Row": {"RectTransform": {"top": 150, "height": 100}}}}}}})";

using PointerTest = CanvasTest;

TEST_F(PointerTest, ClickNeedsAnUncoveredInteractableButtonAndAReleaseOverIt) {
    Show(R"({"Button": {"RectTransform": {"width": 100, "height": 40}, "Button": {},
                        "children": {"Face": {"RectTransform": {}, "HitArea": {}}}},
             "Toast": {"RectTransform": {}, "ColorFill": {}},
             "Popup": {"active": false, "RectTransform": {}, "ColorFill": {"blocking": true}}})");
    int clicks = 0;
    The<Button>("Button").onClick.Add([&] { ++clicks; });
    // With game time stopped the click must still arrive.
    Time::SetTimeScale(0.0f);
    // The tap lands on the child that covers the button and has to reach the button from there.
    // The full-size fill on top does not block, so it lets the tap through.
    Tap("Button");
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released at 10, 10, outside its area of x 130 to 230, so it does
    // not count. Neither do the taps under a blocking fill and on a button that is not
    // interactable.
    Press({180, 320});
    MoveTo({10, 10});
    Release();
    At("Popup").SetActive(true);
    Tap("Button");
    At("Popup").SetActive(false);
    The<Button>("Button").SetInteractable(false);
    Tap("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ButtonShownAgainUnderARestingPointerStillLooksPressed) {
    Show(R"({"Button": {"RectTransform": {}, "Button": {}}})");
    Tap("Button");
    // The button goes and returns without the pointer moving, so what it remembers of the pointer
    // from before must not spoil the next press.
    for (const bool active : {false, true}) At("Button").SetActive(active);
    Press({180, 320});
    RunSeconds(0.2);

    DrawList list;
    WidgetPainter painter{list};
    The<Button>("Button").Style(painter);
    EXPECT_EQ(painter.tint, The<Button>("Button").colors.pressedColor);
}

TEST_F(PointerTest, DragBeginsPastTheThresholdLosesNoMovementAndCancelsTheClick) {
    Show(R"({"Figure": {"scale": [-1, 1], "RectTransform": {"width": 100, "height": 100}}})");
    const Ref<DragRecorder> figure = At("Figure").AddComponent<DragRecorder>();
    Press({180, 320});
    MoveTo({183, 320});
    Release();
    EXPECT_EQ(std::exchange(figure->log, {}), "down up click ");

    Press({180, 320});
    // The first step of 3 units is too short to begin a drag, yet it has to be in the sum: 200 -
    // 180 = 20. The path leaves the figure and ends over it again, so the missing click is due to
    // the drag alone. The mirrored scale must not flip the sum.
    for (const float x : {183.0f, 300.0f, 200.0f}) MoveTo({x, 320});
    Release();
    EXPECT_EQ(figure->log, "down begin up end ");
    EXPECT_EQ(figure->moved, Vector2(20 * kPixelsPerUnit, 0));
}

TEST_F(PointerTest, TouchOutlivesItsObjectAndAHiddenOneStillHearsTheRelease) {
    Show(R"({"Below": {"RectTransform": {}}, "Figure": {"RectTransform": {}}})");
    const Ref<PressRecorder> below = At("Below").AddComponent<PressRecorder>();
    At("Figure").AddComponent<DragRecorder>();
    Press({10, 10});
    MoveTo({50, 10});
    At("Figure").Destroy();
    MoveTo({60, 10});
    MoveTo({70, 10});
    Release();
    // A touch whose object is gone is not handed on to the object underneath.
    EXPECT_EQ(below->log, "");

    Press({10, 10});
    At("Below").SetActive(false);
    Release();
    // Hidden while held, the object hears the release but gets no click.
    EXPECT_EQ(below->log, "down up ");
}

TEST_F(PointerTest, ScrollingReleasesAHeldButtonThenGlidesAndRestsInsideItsEnds) {
    Show(kScrollingList);
    const Ref<PressRecorder> row = At("Row").AddComponent<PressRecorder>();
    EXPECT_FALSE(Pointer::HitTest(Vector2(180, 80) * kPixelsPerUnit)) << "the clipped part of the row";

    const RectTransform& content = The<RectTransform>("Content");
    Press({180, 120});
    for (const float y : {130.0f, 140.0f, 150.0f}) MoveTo({180, y});
    // Once the list takes over the drag, the row is released early, and there is no click. The
    // later check shows that the real release adds no second one.
    EXPECT_EQ(row->log, "down up ");
    EXPECT_NEAR(content.AnchoredPosition().y, 30, 0.01);
    Release();
    RunSeconds(3);
    EXPECT_EQ(row->log, "down up ");
    // The finger left the content at 30, so anything above that is glide.
    EXPECT_GT(content.AnchoredPosition().y, 80);

    Press({180, 290});
    MoveTo({180, 5});
    // While held, the content may be pulled past its end; after the release it must come back to
    // exactly 0.
    EXPECT_LT(content.AnchoredPosition().y, 0);
    Release();
    RunSeconds(2);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0));
}

TEST_F(PointerTest, WheelAndNormalizedPositionStopAtTheEnds) {
    Show(kScrollingList);
    ScrollView& list = The<ScrollView>("List");
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
    MoveTo({180, 200});
    Input::PostWheel(-100);
    RunFrames();
    // At the far end the content's bottom meets the list's bottom edge at 100. Half of the range
    // of 800 then gives 400.
    EXPECT_EQ(AreaOf("Content").y, 100);
    list.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(The<RectTransform>("Content").AnchoredPosition().y, 400);
}

TEST_F(PointerTest, SliderReachesItsEndExactlyAndClampsToAChangedRange) {
    Show(R"({"Slider": {"RectTransform": {"left": 0, "width": 200, "height": 30}, "SliderGrip": {},
                        "Slider": {"fill": "Fill", "minValue": 0.1, "maxValue": 0.7},
                        "children": {"Fill": {"RectTransform": {}}}}})");
    Slider& slider = The<Slider>("Slider");
    Press({50, 320});
    EXPECT_EQ(AreaOf("Fill").width, 50);
    MoveTo({300, 100});
    // Adding the range to the minimum can round to a value beside 0.7, so the end has to be met
    // exactly. The pointer is also past the slider and well below it here, and still holds it.
    EXPECT_EQ(slider.value(), slider.maxValue());

    // An empty range gives no fraction to divide out, yet the fill must have a width of 0.
    slider.SetRange(0, 0);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(AreaOf("Fill").width, 0);
}

TEST_F(PointerTest, SliderThatMustBeSlidMovesByTheSlideAloneFromWhereItWas) {
    Show(R"({"Slider": {"RectTransform": {"left": 0, "width": 200, "height": 30},
                        "Slider": {"value": 0.25}, "SliderGrip": {"jumpsToTouch": false}}})");
    Slider& slider = The<Slider>("Slider");
    Press({190, 320});
    EXPECT_EQ(slider.value(), 0.25f);
    MoveTo({140, 320});
    EXPECT_EQ(slider.value(), 0.0f);
    MoveTo({240, 320});
    // The slide counts from the press at 190: 0.25 + (240 - 190) / 200 = 0.5. The press itself
    // changed nothing, and the slide to 140 reached 0.25 - 0.25 = 0.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    MoveTo({400, 320});
    EXPECT_EQ(slider.value(), slider.maxValue());
    Release();
}

TEST_F(PointerTest, InputFieldEditsWholeCharactersWithinItsLimit) {
    Show(R"({"Field": {"RectTransform": {"height": 30}, "InputField": {"characterLimit": 4}}})");
    InputField& field = The<InputField>("Field");
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](std::string text) { ended.push_back(text); });

    Tap("Field");
    Input::PostText("가\n나다");
    // The text has to arrive before the keys that edit it.
    RunFrames();
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Input::PostText("abc");
    RunFrames();
    EXPECT_TRUE(Input::WantsText());
    Press({5, 5});
    // The line break is dropped, then Left and Backspace remove the middle character. Two of the
    // next three letters fit the limit of 4, which counts characters and not UTF-8 bytes, of which
    // there are 8. Pressing elsewhere ends the edit.
    EXPECT_THAT(ended, testing::ElementsAre("가ab다"));
    EXPECT_FALSE(Input::WantsText());
}

} // namespace
} // namespace halvek
