/*
 * Drives timers, movement routines, pausing and sliding numbers with the simulated clock of the
 * engine fixture. Time passes only when a test runs frames or seconds, and a routine advances only
 * when it is stepped, so the order of these two calls decides which position is seen. Halfway
 * values are checked along with the end, because a wrong curve can still arrive at the right
 * place.
 */
#include "engine/widgets/label.h"
#include "foundation/util/active_timer.h"
#include "foundation/util/delay_value.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/transform_extension.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

class TimedHelpersTest : public EngineTest {
protected:
    /// Lets time pass, then gives the routine one step.
    static bool StepAfter(double seconds, Routine& routine) {
        RunSeconds(seconds);
        return routine.Step();
    }

    Ref<Transform> mover = Object::Create("Mover")->transform();
};

TEST_F(TimedHelpersTest, ATimerTakesTheSameStepsHoweverLongTheGameHasRun) {
    // The second pass comes after a stall of 30 days. At that many seconds a float can only tell
    // times apart in steps of 0.25, far too coarse for a timer that must end on exactly the 25th
    // frame.
    for (const double stall : {0.0, 30 * 86400.0}) {
        Loop::RunFrame(stall);
        for (const TimerUpdateType clock :
             {TimerUpdateType::FixedUpdate, TimerUpdateType::IndependentUpdate}) {
            const ObscuredActiveTimer timer(clock, 0.5f);
            RunFrames(24);
            EXPECT_TRUE(timer.Active());
            RunFrames(1);
            EXPECT_FALSE(timer.Active());
            EXPECT_EQ(timer.RemainTime(), 0);
        }
    }
}

TEST_F(TimedHelpersTest, OnlyARealTimeTimerRunsThroughAPause) {
    const ActiveTimer scaled(TimerUpdateType::Update, 1), real(TimerUpdateType::IndependentUpdate, 1);
    Time::SetTimeScale(0);
    RunSeconds(2);
    // With a time scale of 0 the scaled timer has its full second left, while the real one counts
    // on past its duration.
    EXPECT_EQ(scaled.RemainTime(), 1);
    EXPECT_EQ(real.ElapsedTime(), 2);
    EXPECT_THROW(ActiveTimer(TimerUpdateType{3}, 1), std::out_of_range);
}

TEST_F(TimedHelpersTest, AMoveWaitsAStepAndEndsExactly) {
    Routine move = TransformExtension::CoMoveTo(mover, Vector3(4, 0, 0), 4);
    // The first step merely starts the move, so the 3 seconds before it do not count.
    EXPECT_TRUE(StepAfter(3, move));
    EXPECT_EQ(mover->position(), Vector3(0));
    EXPECT_TRUE(StepAfter(0.5, move));
    EXPECT_EQ(mover->position(), Vector3(2, 0, 0));
    // At speed 4 the way takes 1 second. The total of 1.2 would overshoot, so the last step lands
    // on the target itself.
    EXPECT_FALSE(StepAfter(0.7, move));
    EXPECT_EQ(mover->position(), Vector3(4, 0, 0));
}

TEST_F(TimedHelpersTest, AChaseEndsWhenItsTargetIsGone) {
    const Ref<Object> target = Object::Create("Target");
    Routine chase = TransformExtension::CoMoveFor(mover, target->transform(), 1, kUp);
    chase.Step();
    target->transform().SetPosition({4, 0, 0});
    EXPECT_TRUE(StepAfter(0.5, chase));
    // The chase heads for where the target is now, plus one unit up: half of (4, 1, 0).
    EXPECT_EQ(mover->position(), Vector3(2, 0.5f, 0));
    target->Destroy();
    EXPECT_FALSE(StepAfter(0.1, chase));
}

TEST_F(TimedHelpersTest, AJumpArcsInItsOwnPlaneAndATurnTakesTheShortWay) {
    mover->SetPosition({0, 0, 5});
    mover->SetLocalEulerAngles({0, 350, 0});
    Routine jump = TransformExtension::CoJumpFor(mover, {4, 0, 9}, JumpData(5, 1));
    Routine turn = TransformExtension::CoRotateFor(mover, Vector3(0, 30, 0), 1);
    jump.Step();
    turn.Step();
    StepAfter(0.5, jump);
    turn.Step();
    // The height fits 5 * 0.5 * (1 - 0.5) = 1.25. The 9 in the target's z is ignored and the mover
    // keeps its own 5.
    EXPECT_EQ(mover->position(), Vector3(2, 1.25f, 5));
    // From 350 to 30 the short way is 40 degrees forward, so half of it ends at 370, which is 10.
    EXPECT_NEAR(mover->localEulerAngles().y, 10, 1e-3);
    EXPECT_FALSE(StepAfter(1, jump));
    EXPECT_EQ(mover->position(), Vector3(4, 0, 5));
}

TEST_F(TimedHelpersTest, AnObjectHoldsOnePauseWhileShown) {
    int holds = 0;
    // Owns both handlers, which capture a local; being `Tracked`, it ends their use when the test
    // ends.
    const Tracked listener;
    GameObjectExtensions::onPauseGame.Add({&listener, [&] { ++holds; }});
    GameObjectExtensions::onResumeGame.Add({&listener, [&] { --holds; }});
    // Hidden first, so that the first true is a real change. Repeating a state must not raise the
    // event again.
    mover->object().SetActive(false);
    for (const bool shown : {true, true, false, false}) {
        GameObjectExtensions::SetActiveWithPause(mover->object(), shown);
        EXPECT_EQ(holds, shown ? 1 : 0);
    }
}

TEST_F(TimedHelpersTest, ANumberSlidesAndItsTintLingers) {
    const Ref<Label> label = Build(R"({"RectTransform": {}, "Label": {}})")->GetComponent<Label>();
    DelayValue number;
    number.SetDuration(1);
    number.SetPositiveColor(Color::Black());
    number.SetValue(1000, label);
    number.SetDelayValue(2000);
    const auto shownAfter = [&](double seconds) {
        RunSeconds(seconds);
        number.UpdateValue(label);
        number.UpdateColor(label, Color::White());
        return std::pair(label->text(), label->color());
    };
    EXPECT_THAT(shownAfter(0.5), testing::Pair("1,500", Color::Black()));
    // After 1.1 seconds the slide is over but the tint remains; it is gone by 1.3.
    EXPECT_THAT(shownAfter(0.6), testing::Pair("2,000", Color::Black()));
    EXPECT_THAT(shownAfter(0.2), testing::Pair("2,000", Color::White()));
}

} // namespace
} // namespace halvek
