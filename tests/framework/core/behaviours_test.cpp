/*
 * Runs small framework components in a live scene and checks their effect after a stretch of
 * simulated time. Objects come from Spawn or from JSON given to Build, which finds components by
 * name, so the fixture registers the framework types first. RunFrames and RunSeconds then advance
 * the scene.
 */
#include "engine/core/application.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/animator.h"
#include "framework/core/child_maker.h"
#include "framework/core/frame_rate_manager.h"
#include "framework/core/haptic_manager.h"
#include "framework/core/log_manager.h"
#include "framework/core/mono_billboard.h"
#include "framework/core/move_behaviour.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

class BehavioursTest : public EngineTest {
protected:
    BehavioursTest() { RegisterFrameworkTypes(); }
    ~BehavioursTest() override { Preferences::Close(); }
};

struct ListRow : Component {
    void OnCreate() override { created = true; }
    void OnEnable() override { ++enablings; }

    bool created = false;
    int enablings = 0;
};

TEST_F(BehavioursTest, AReplacedMoveReportsItsEndWhileOtherMotionsGoOn) {
    const Ref<MoveBehaviour> mover = Spawn<MoveBehaviour>();
    std::string ends;
    mover->ScaleFor(3, 0.2f, [&] { ends += "scale "; });
    mover->MoveFor(Vector3(9, 0, 0), 1, [&] { ends += "first "; });
    // This ends the first move at once, so its callback comes before the scale's at 0.2 s; the
    // second move ends at 0.4 s. Scaling runs separately and is not replaced.
    mover->MoveFor(Vector3(0, 4, 0), 0.4f, [&] { ends += "second"; });
    EXPECT_TRUE(mover->isMoving());
    RunSeconds(0.5);
    EXPECT_EQ(ends, "first scale second");
    EXPECT_EQ(mover->transform().position(), Vector3(0, 4, 0));
    EXPECT_EQ(mover->transform().localScale(), Vector3(3));
}

TEST_F(BehavioursTest, RowsUnderAHiddenListAreReadyAtOnceAndClearedWithoutWaking) {
    const Ref<Object> list = Build(R"({"active": false, "position": [100, 0, 0]})");
    const Ref<Object> prefab = Spawn<ListRow>(Scene::Shelf())->object();
    const Ref<ChildMaker> maker = ChildMaker::CreateChildMaker(list, prefab);
    const Ref<ListRow> old = maker->CreateChild<ListRow>();
    // The list is inactive, yet the row has had its OnCreate() by the time CreateChild() returns.
    EXPECT_TRUE(old->created);
    EXPECT_EQ(old->transform().localPosition(), Vector3(0));

    maker->ClearChildren();
    EXPECT_EQ(old->enablings, 1);
    const Ref<ListRow> row = maker->CreateChild<ListRow>();
    // The cleared row still exists until a frame has run, but it no longer counts as a child, so
    // index 0 is the new row. An index past the end or below zero gives null.
    EXPECT_EQ(maker->GetChild<ListRow>(0), row);
    EXPECT_FALSE(maker->GetChild<ListRow>(1) || maker->GetChild<ListRow>(-1));
    RunFrames();
    EXPECT_FALSE(old);
}

TEST_F(BehavioursTest, TimersActOnceForEachEnabling) {
    const Ref<Object> hidden = Build(R"({"MonoDestroyTimer": {"m_fTime": 0.5, "m_bDisable": true}})");
    const Ref<Object> destroyed = Build(R"({"MonoDestroyTimer": {}})");
    const Ref<Animator> animator =
        Build(R"({"RandomAniPlayer": {"m_delayMin": 0.7, "m_delayMax": 0.9}})")->AddComponent<Animator>();
    RunSeconds(0.6);
    EXPECT_FALSE(hidden->activeSelf() || animator->enabled());
    // Enabled again at 0.6 s, the 0.5 s timer starts over: it is still waiting at 1.0 s and has
    // fired by 1.2 s. The timer with default settings destroys its object between those two
    // moments. The animator, off at 0.6 s, is on once its longest delay of 0.9 s has passed.
    hidden->SetActive(true);
    RunSeconds(0.4);
    EXPECT_TRUE(hidden->activeSelf() && destroyed && animator->enabled());
    RunSeconds(0.2);
    EXPECT_FALSE(hidden->activeSelf() || destroyed);
}

TEST_F(BehavioursTest, ABillboardFacesTheCamera) {
    const Ref<MonoBillboard> billboard = Spawn<MonoBillboard>();
    const Ref<Camera> camera = billboard->referenceCamera = Spawn<Camera>();
    // Pitched as well as turned, so the camera's up differs from the world's and the billboard has
    // to match both directions.
    camera->transform().SetEulerAngles({30, 40, 0});
    RunFrames();
    EXPECT_TRUE(NearlyEqual(billboard->transform().forward(), -camera->transform().forward()));
    EXPECT_TRUE(NearlyEqual(billboard->transform().up(), camera->transform().up()));
}

TEST_F(BehavioursTest, AManualFrameRateHoldsUntilRestored) {
    Spawn<FrameRateManager>();
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    FrameRateManager::SetManualFrameRate(20);
    // The manual rate of 20 hides this change; after the restore the target follows
    // currentFrameRate again.
    FrameRateManager::currentFrameRate.SetValue(60);
    EXPECT_EQ(Screen::TargetFrameRate(), 20);
    FrameRateManager::RestoreFrameRate();
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    FrameRateManager::currentFrameRate.SetValue(30);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(BehavioursTest, TheVibrationSwitchStartsOnAndReportsOnlyChanges) {
    const Tracked listener;
    std::vector<bool> heard;
    HapticManager::onVibration.Add({&listener, [&](bool on) { heard.push_back(on); }});
    // On is the starting state, so the first call changes nothing; only the step to off is heard,
    // not its repeat.
    for (const bool on : {true, false, false}) HapticManager::SetIsVibrationOn(on);
    EXPECT_EQ(heard, std::vector{false});
    // The fallback is 1, so a 0 can only come from a stored entry.
    EXPECT_EQ(Preferences::GetInt("PREFS_KEY_VIBRATION", 1), 0);
}

TEST_F(BehavioursTest, ThePlayLogLaysOutItsColumns) {
    const Ref<LogManager> log = LogManager::Instance();
    log->AddColumn("Stage", [] { return std::string("12"); });
    EXPECT_EQ(log->GetColumnNames(), "시간,로그,Stage");
    EXPECT_EQ(log->emptyPrefix(), ",,,  --> ,");
    EXPECT_THAT(log->GetLogPrefix("WIN"), testing::EndsWith(",WIN,12"));
    EXPECT_EQ(log->GetLogFilePath(), Application::persistentDataPath() + "/LOG_PLAY_test.csv");
}

TEST_F(BehavioursTest, TheFrameRateFigureIsDrawnInTheScreensCorner) {
    Screen::FitWindow(720, 1280);
    Build(R"({"Camera": {"orthographic": true, "layers": ["UI"]}, "position": [30, 0, -10]})");
    Build(R"({"FrameRateManager": {"m_isShowFrameRate": true}})");
    RunFrames(3);

    ScenePainter painter;
    const DrawList& list = painter.Paint();
    ASSERT_FALSE(list.Vertices().empty());
    // An orthographic view keeps w at 1, so the clip coordinates need no division. The top left
    // corner is (-1, 1), and a tolerance of 0.2 on a range of 2 allows a tenth of the screen.
    const Vector4 corner = list.CurrentView().worldToClip * Vector4(list.Vertices().front().position, 1);
    EXPECT_NEAR(corner.x, -1, 0.2);
    EXPECT_NEAR(corner.y, 1, 0.2);
}

} // namespace
} // namespace halvek
