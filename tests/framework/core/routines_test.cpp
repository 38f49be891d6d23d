/*
 * Checks how a component runs one routine at a time: when a start is accepted, what a stop
 * reports, and how one routine hands over to another. The evidence is in `steps`, counted by the
 * routines, and in `finished`, to which callbacks made by Note() add their names. Waits and
 * intervals are measured in frames of 0.02 s.
 */
#include "framework/core/coroutine_util.h"
#include "framework/core/interval_processor.h"
#include "framework/core/mono_coroutine.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

class FrameworkRoutinesTest : public EngineTest {
protected:
    Routine CoCount(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++steps;
            // The runner ignores this 100 s wait and resumes on the next frame, so three steps fit
            // into four frames.
            co_yield MonoCoroutine::CoWaitForSeconds(100);
        }
    }

    Routine CoHandOver() {
        co_yield NextFrame;
        // Stopping with true reports the end and frees the runner, so the next routine can start
        // from inside the old one, whose own return must then not end it.
        runner->StopCo(true);
        runner->StartCo(CoCount(3), Note("b"));
    }

    static Routine CoThrow() {
        co_yield NextFrame;
        throw std::runtime_error("inside a routine");
    }

    Handler<void()> Note(std::string name) {
        return [this, name] { finished += name; };
    }

    /// How many frames a wait lasts when it is started on a component.
    int FramesOf(Routine wait) {
        const RoutineHandle handle = runner->StartRoutine(std::move(wait));
        int frames = 0;
        // The cap of 100 keeps an endless wait from hanging the test; a wait that is over as soon
        // as it starts gives 0.
        for (; handle.IsRunning() && frames < 100; ++frames) RunFrames();
        return frames;
    }

    Ref<MonoCoroutine> runner = Spawn<MonoCoroutine>();
    int steps = 0;
    std::string finished;
};

TEST_F(FrameworkRoutinesTest, OneRoutineRunsAtATimeAndWhatItYieldsIsIgnored) {
    EXPECT_TRUE(runner->StartCo(CoCount(3), Note("a")));
    EXPECT_FALSE(runner->StartCo(CoCount(50), Note("refused")));
    RunFrames(4);
    EXPECT_EQ(steps, 3);
    // False here means that the routine is already over and its callback has run, whereas the
    // refused one above left no name.
    EXPECT_FALSE(runner->StartCo(CoCount(0), Note("b")));
    EXPECT_EQ(finished, "ab");
}

TEST_F(FrameworkRoutinesTest, AStopReportsTheEndOnlyWhenAsked) {
    runner->StartCo(CoCount(9), Note("a"));
    runner->StopCo(true);
    runner->StopCo(true);
    runner->StartCo(CoCount(9), Note("silent"));
    runner->StopCo(false);
    runner->StartCo(CoCount(9), Note("disabled"));
    runner->SetEnabled(false);
    runner->SetEnabled(true);

    ManagedCoroutine managed;
    managed.StartCoroutine(runner, CoCount(9), Note("b"));
    managed.StopCoroutine(runner);
    RunFrames(20);
    // StartCo() runs to the first yield at once, so four starts give four steps, and the 20 frames
    // add none. StopCo(false) and disabling the runner report nothing.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(finished, "ab");
}

TEST_F(FrameworkRoutinesTest, ARoutineOrItsCallbackMayStartTheNext) {
    runner->StartCo(CoHandOver(), Note("a"));
    RunFrames(2);
    EXPECT_TRUE(runner->isRunning());
    RunFrames(5);
    EXPECT_EQ(finished, "ab");

    // The runner has to be free before the callback is called, or it would refuse the routine
    // started there.
    runner->StartCo(CoCount(0), [&] { runner->StartCo(CoCount(9), Note("c")); });
    runner->StopCo(true);
    EXPECT_EQ(finished, "abc");
}

TEST_F(FrameworkRoutinesTest, ARoutineThatThrowsFreesItsRunner) {
    runner->StartCo(CoThrow(), Note("a"));
    RunFrames(2);
    EXPECT_EQ(Errors::Take().size(), 1u);
    EXPECT_TRUE(runner->StartCo(CoCount(1)));
    EXPECT_EQ(finished, "");
}

TEST_F(FrameworkRoutinesTest, WaitsLastTheirTimeOrUntilTheirConditionFails) {
    using namespace CoroutineUtil;
    const auto threeTimes = [&] { return ++steps < 3; };
    RunFrames();
    EXPECT_EQ(FramesOf(WaitForSecondsOnFixedUpdate(0.1f)), 5);
    EXPECT_EQ(FramesOf(WaitForSecondsOnFixedUpdate(0, threeTimes)), 0);
    // The condition fails on its third call, so this ends after 3 frames instead of 50. Both waits
    // share `steps`, so a call during the zero wait would shorten this one.
    EXPECT_EQ(FramesOf(WaitForSecondsOnFixedUpdate(1, threeTimes)), 3);
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(FramesOf(WaitForSeconds(0.1f)), 10);
    Time::SetTimeScale(0);
    EXPECT_EQ(FramesOf(WaitForSecondsOnIndependentTimeScale(0.1f)), 5);
    EXPECT_EQ(FramesOf(MonoCoroutine::CoWaitForUnscaledSeconds(0.1f)), 5);
}

TEST_F(FrameworkRoutinesTest, AnIntervalIsCountedFromTheLastRun) {
    const auto processor = IntervalProcessor::CreateProcessor(runner->object(), 0.05f, {Note("x")});
    // An interval of 0.05 s takes 3 frames and is counted again from 0.06 s, so 9 frames give 3
    // runs.
    RunFrames(9);
    EXPECT_EQ(finished, "xxx");
    Time::SetTimeScale(0);
    RunFrames(9);
    EXPECT_EQ(finished, "xxx");
    processor->SetIsRealtime(true);
    // Real time went on at scale 0, so the interval is already over: one run comes on the first
    // frame and one three frames later.
    RunFrames(4);
    EXPECT_EQ(finished, "xxxxx");
}

} // namespace
} // namespace halvek
