/*
 * Checks the life of popups: opening by request, closing, pausing the game, and which callbacks
 * run. Most tests hand in callbacks that write a word to a shared log, so the final log shows what
 * ran, in what order, and what was dropped. Requests go through the popup's class and report
 * whether a living instance took them.
 */
#include "engine/widgets/label.h"
#include "ui/framework/ui_framework_test.h"
#include "ui/framework/ui_help.h"
#include "ui/framework/ui_noti_base.h"
#include "ui/framework/ui_popup.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_popup_pause.h"
#include "ui/framework/ui_popup_yes_no.h"

namespace halvek {
namespace {

using PopupTest = UiFrameworkTest;

class TwoArgumentPopup : public UIPopupGlobalArg2<TwoArgumentPopup, int, int> {
public:
    int sum = 0;

protected:
    // Keeps the sum as proof that both arguments arrived in one call.
    void OpenArg(int a, int b, EventEx::On<>) override { sum = a + b; }
};

TEST_F(PopupTest, GameRunsAgainWhenTheLastPausingPopupIsClosedOrDestroyed) {
    Show(R"({"A": {"active": false, "UIPopupBase": {"m_bPauseOnOpen": true}},
             "B": {"active": false, "UIPopupBase": {"m_bPauseOnOpen": true}}})");
    UIPopupBase& a = The<UIPopupBase>("A");
    a.Open(Note("replaced"));
    // Opening again replaces the callback and must not pause a second time, or the one Close below
    // would not be enough.
    a.Open(Note("a"));
    The<UIPopupBase>("B").Open(Note("b"));
    a.Close();
    // A is closed already, so this must not release the pause that B still holds.
    a.CloseSilently();
    EXPECT_EQ(Time::timeScale(), 0);

    // Destroyed without being closed: its pause ends, but its callback does not run.
    At("B").Destroy();
    RunFrames();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(log, "a ");
}

TEST_F(PopupTest, PausePopupHoldsTheGameFromATimeOutUntilAVideoCloses) {
    Show(R"({"Pause": {"UIPopupPause": {"m_bPauseOnOpen": true}}})");
    TimeManager::onTimeOut.Call();
    // A second time-out while paused must not need a second release.
    TimeManager::onTimeOut.Call();
    EXPECT_EQ(Time::timeScale(), 0);
    The<UIPopupPause>("Pause").OnClosedRewardVideo();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(At("Pause").activeSelf());
}

TEST_F(PopupTest, RequestsReachOnlyLivingInstancesOfTheirOwnClass) {
    Show(R"({"Help": {"UIHelp": {}}})");
    // No such popup exists, so the request fails and its callback is dropped.
    EXPECT_FALSE(UIPopupOk::RequestOpen("title", "message", Note("never")));
    EXPECT_FALSE(TwoArgumentPopup::RequestOpen(1, 2, {}));
    EXPECT_FALSE(UIHelp::GetPopup()->isOpend());
    EXPECT_TRUE(UIHelp::RequestOpen());
    EXPECT_TRUE(UIHelp::GetPopup()->isOpend());

    const Ref<TwoArgumentPopup> popup = Spawn<TwoArgumentPopup>();
    EXPECT_TRUE(TwoArgumentPopup::RequestOpen(1, 2, {}));
    EXPECT_EQ(popup->sum, 3);

    At("Help").Destroy();
    RunFrames();
    // The destroyed popup must have left its class, or this request would still find it.
    EXPECT_FALSE(UIHelp::RequestClose());
    EXPECT_EQ(log, "");
}

TEST_F(PopupTest, CloseCallbackMayReopenItsOwnPopup) {
    Show(
        R"({"Ok": {"UIPopupOk": {"m_txtMessage": "Text"}, "children": {"Text": {"RectTransform": {}, "Label": {}}}}})");
    UIPopupOk::RequestOpen("", "first", [this] {
        // Runs while the first popup is closing. The rest of that close must not wipe the new
        // message or callback, or "done" would never be logged.
        UIPopupOk::RequestOpen("", "second", Note("done"));
        log += "reopened ";
    });
    UIPopupOk::RequestClose();
    RunFrames();
    EXPECT_EQ(The<Label>("Text").text(), "second");
    UIPopupOk::RequestClose();
    EXPECT_EQ(log, "reopened done ");
}

TEST_F(PopupTest, QuestionRunsOnlyTheLatestAnswerThatWasPressed) {
    Show(R"({"Question": {"UIPopupYesNo": {}}})");
    // Never answered, and replaced by the next request, so neither of its callbacks may run.
    UIPopupYesNo::RequestOpen("", "", Note("old yes"), Note("old no"));
    UIPopupYesNo::RequestOpen("", "", Note("yes"), Note("no"))->OnClickYes();
    UIPopupYesNo::RequestOpen("", "", Note("yes"), Note("no"))->OnClickNo();
    UIPopupYesNo::RequestOpen("", "", Note("yes"), Note("no"));
    // Closing without a press counts as neither yes nor no.
    UIPopupYesNo::RequestClose();
    EXPECT_EQ(log, "yes no ");
}

TEST_F(PopupTest, ToastWaitsInGameTimeAndIgnoresReplaysWithinItsLimit) {
    Show(
        R"({"Toast": {"UINotiBase": {"m_objRoot": "Root", "m_fReNotiLimitTime": 1}, "children": {"Root": {}}}})");
    UINotiBase& toast = The<UINotiBase>("Toast");
    toast.Play();
    RunSeconds(0.8);
    // Comes 0.8 seconds after the first play, within the limit of 1, so it does not prolong the
    // toast, which is gone by 3.2 seconds.
    toast.Play();
    RunSeconds(2.4);
    EXPECT_FALSE(toast.isOpend());

    toast.Play();
    RunSeconds(2);
    // Past the limit, so this one restarts the wait. Otherwise the toast would be gone 4 seconds
    // after its first play.
    toast.Play();
    RunSeconds(2);
    // With game time stopped, five more seconds must not use up the wait.
    Time::SetTimeScale(0.0f);
    RunSeconds(5);
    EXPECT_TRUE(toast.isOpend());
    At("Toast").SetActive(false);
    EXPECT_FALSE(toast.isOpend());
}

TEST_F(PopupTest, NamedPopupIsReusedAndForgetsItsClickWhenClosed) {
    Show(R"({"Original": {"active": false, "RectTransform": {}, "Button": {},
                          "UIPopupSingle": {"m_uiButton": {"m_btnOK": "."}}}})");
    const auto create = [&](const char* word) {
        return UIPopupSingle::CreatePopup(At("Original"), canvas, "hello", "", "", "OK", Note(word));
    };
    const Ref<UIPopupSingle> first = create("first");
    // Closes without a click, so "first" is not logged and must not linger on the reused object.
    UIPopup::ClosePopup("hello");
    EXPECT_EQ(create("second"), first);
    EXPECT_TRUE(UIPopup::IsPopupOpened("hello"));
    Tap("Original");
    EXPECT_FALSE(UIPopup::IsPopupOpened("hello"));
    EXPECT_EQ(log, "second ");
}

} // namespace
} // namespace halvek
