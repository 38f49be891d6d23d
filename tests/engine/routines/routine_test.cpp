/*
 * Runs coroutines on a host component and compares when they resume with how long their waits
 * should last. The small routines write frame numbers to steps or letters to a trace; a test
 * starts some of them, runs frames and reads the record back. StartRoutine runs a routine up to
 * its first yield at once, so a record can hold entries before a frame has run. The waits covered
 * are for frames, times, nested routines, handles of other routines, and conditions that the
 * scheduler polls.
 */
#include "support/engine_test.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::int64_t>;

class RoutineHost : public Component {};

Routine CoNoteAround(RoutineWait wait, Steps* steps) {
    steps->push_back(Time::frameCount());
    co_yield wait;
    steps->push_back(Time::frameCount());
}

Routine CoForever(int* count) {
    while (true) {
        ++*count;
        co_yield NextFixedStep;
    }
}

Routine CoAfter(RoutineHandle other, Steps* steps) {
    co_yield other;
    steps->push_back(Time::frameCount());
}

Routine CoAround(Routine inner, Steps* steps) {
    co_yield std::move(inner);
    steps->push_back(Time::frameCount());
}

Routine CoCallInStep(Handler<void()> call, std::string* trace) {
    // The text lies on the heap and belongs to this coroutine's frame, so copying it after call()
    // works only if the frame outlasts a call that ends the routine.
    const std::string local = "a text that is too long to be stored in place";
    co_yield NextFixedStep;
    call();
    *trace = local;
    co_yield NextFixedStep;
    *trace = "resumed";
}

Routine CoHolding(std::shared_ptr<int> held, Routine inner) {
    co_yield std::move(inner);
    ++*held;
}

/// Notes each look at its condition, each step, and its end.
Routine CoPoll(const bool* shown, std::string* trace) {
    // Lives in the coroutine's frame across the yield, where the scheduler calls it too. A resume
    // therefore writes two looks, one by the scheduler and one by the loop.
    const auto holds = [=] {
        *trace += 'l';
        return *shown;
    };
    while (holds()) {
        *trace += 'r';
        co_yield WaitWhile(holds);
    }
    *trace += 'p';
}

Routine CoPollUntilThrown(const bool* broken, Steps* steps) {
    const auto holds = [=] {
        if (*broken) throw std::runtime_error("no body");
        return true;
    };
    co_yield WaitWhile(holds);
    steps->push_back(1);
}

Routine CoPollStoppingItself(const RoutineHandle* self) {
    // Reads self only in a later frame, when the caller has already stored the handle that
    // StartRoutine returned.
    const auto holds = [=] {
        self->Stop();
        return false;
    };
    co_yield WaitWhile(holds);
}

Routine CoPollThenAfter(const bool* shown, RoutineHandle other, Steps* steps) {
    const auto holds = [=] { return *shown; };
    while (holds()) co_yield WaitWhile(holds);
    co_yield other;
    steps->push_back(Time::frameCount());
}

Routine CoPollThenEachFrame(const bool* shown, Steps* steps) {
    const auto holds = [=] { return *shown; };
    while (holds()) co_yield WaitWhile(holds);
    while (true) {
        steps->push_back(Time::frameCount());
        co_yield NextFrame;
    }
}

Routine CoNoteEachFrame(std::string* trace) {
    while (true) {
        co_yield NextFrame;
        *trace += 'f';
    }
}

class RoutineTest : public EngineTest {
protected:
    Ref<RoutineHost> host = Spawn<RoutineHost>();
    Steps steps;
};

TEST_F(RoutineTest, EachWaitLastsAsLongAsItSays) {
    // A frame and a fixed step both last 0.02 s. At half speed the game clock gains 0.01 s a
    // frame, so a fixed step comes every 2 frames and WaitSeconds(0.1f) takes 10, while real
    // seconds ignore the scale and take 5 even at zero. WaitSeconds(0.0f) still costs a frame,
    // WaitFixedSeconds(0.0f) none.
    const struct {
        RoutineWait wait;
        float timeScale;
        int frames;
    } cases[] = {
        {NextFrame, 0.0f, 1},           {NextFixedStep, 0.5f, 2},          {EndOfFrame, 1.0f, 1},
        {WaitSeconds(0.1f), 0.5f, 10},  {WaitSeconds(0.0f), 1.0f, 1},      {WaitRealSeconds(0.1f), 0.0f, 5},
        {WaitFixedSeconds(0.1f), 1, 5}, {WaitFixedSeconds(0.0f), 1.0f, 0},
    };
    for (const auto& [wait, timeScale, frames] : cases) {
        steps.clear();
        Time::SetTimeScale(timeScale);
        host->StartRoutine(CoNoteAround(wait, &steps));
        RunFrames(20);
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[1] - steps[0], frames) << static_cast<int>(wait.kind);
    }
}

TEST_F(RoutineTest, AParentResumesInTheStepInWhichItsChildEnds) {
    const RoutineHandle child = host->StartRoutine(CoNoteAround(WaitFixedSeconds(0.06f), &steps));
    host->StartRoutine(CoAfter(child, &steps));
    host->StartRoutine(CoAround(CoNoteAround(WaitFixedSeconds(0.1f), &steps), &steps));
    RunFrames(6);
    host->StartRoutine(CoAfter(child, &steps));
    // The child notes 0 and 3, as 0.06 s is three steps, and its waiter 3. The nested routine
    // notes 0 and 5 and its parent 5. The last 6 comes from a waiter on a routine already over,
    // which goes on at once.
    EXPECT_THAT(steps, ElementsAre(0, 0, 3, 3, 5, 5, 6));
}

TEST_F(RoutineTest, StoppingAParentStopsItsNestedRoutineAndFreesItsWaiters) {
    int count = 0;
    const RoutineHandle parent = host->StartRoutine(CoAround(CoForever(&count), &steps));
    host->StartRoutine(CoAfter(parent, &steps));
    RunFrames(2);
    parent.Stop();
    const RoutineHandle reuser = host->StartRoutine(CoNoteAround(WaitSeconds(9.0f), &steps));
    // The handle is stale by now and must leave the routine started since alone.
    parent.Stop();
    RunFrames(2);
    // One count at the start and one in each of two frames, then none. Of the steps, 2 is the
    // reuser's first note and 3 the freed waiter's; the stopped parent adds nothing.
    EXPECT_EQ(count, 3);
    EXPECT_THAT(steps, ElementsAre(2, 3));
    EXPECT_TRUE(reuser.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnHostFinishesItsStepAndNoMore) {
    // These read host when called, so they act on the one spawned for the current turn of the
    // loop. Hiding and showing the object must not bring the routine back.
    const Handler<void()> endings[] = {
        [this] { host->SetEnabled(false); },
        [this] { host->object().Destroy(); },
        [this] {
            host->object().SetActive(false);
            host->object().SetActive(true);
        },
    };
    for (const Handler<void()>& ending : endings) {
        host = Spawn<RoutineHost>();
        std::string trace;
        host->StartRoutine(CoAround(CoCallInStep(ending, &trace), &steps));
        RunFrames(3);
        EXPECT_THAT(trace, testing::StartsWith("a text"));
        EXPECT_THAT(steps, ElementsAre());
    }
}

TEST_F(RoutineTest, OuterFramesOutliveTheStepOfTheInnerRoutineThatEndedThem) {
    auto local = std::make_shared<int>();
    const std::weak_ptr<int> watch = local;
    const auto ending = [&] {
        host->SetEnabled(false);
        // The pointer was moved into CoHolding, whose frame is now its only owner, so this tells
        // whether the outer frame still stands during the inner step.
        EXPECT_FALSE(watch.expired());
    };
    std::string trace;
    host->StartRoutine(CoHolding(std::move(local), CoAround(CoCallInStep(ending, &trace), &steps)));
    RunFrames();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, AThrowingRoutineEndsAloneAndAnInactiveHostStartsNone) {
    int count = 0;
    std::string trace;
    host->StartRoutine(CoCallInStep([] { throw std::runtime_error("oops"); }, &trace));
    host->StartRoutine(CoForever(&count));
    RunFrames(2);
    EXPECT_THAT(Errors::Take(), ElementsAre("RoutineHost (RoutineHost): oops"));

    host->object().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(CoForever(&count)));
    // Still one at the start plus two frames: the refused routine did not even run to its first
    // yield.
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, APollIsLookedAtOnceAFrameInItsTurnAndResumesOnlyWhenItsConditionFails) {
    bool shown = true;
    std::string trace;
    const auto runFrame = [&] {
        trace += ' ';
        RunFrames();
    };
    host->StartRoutine(CoPoll(&shown, &trace));
    host->StartRoutine(CoNoteEachFrame(&trace));
    runFrame();
    runFrame();
    shown = false;
    runFrame();
    runFrame();
    // Starting gives "lr". A frame with shown set adds one look; once it is cleared, the
    // scheduler's look resumes the loop, which looks again and ends, giving "llp". The f follows
    // because its routine was started second.
    EXPECT_EQ(trace, "lr lf lf llpf f");

    // A stopped poll's condition lives in a freed frame, and is never looked at again.
    trace.clear();
    shown = true;
    const RoutineHandle poll = host->StartRoutine(CoPoll(&shown, &trace));
    runFrame();
    poll.Stop();
    runFrame();
    // The noting routine still runs and is now the older of the two, so f comes before l.
    EXPECT_EQ(trace, "lr fl f");
}

// The scheduler looks at a condition outside the routine's step, so a fault there must be caught as a step's
// is, not end the game.
TEST_F(RoutineTest, AConditionThatThrowsIsReportedForItsHostAndResumesTheRoutine) {
    bool broken = false;
    host->StartRoutine(CoPollUntilThrown(&broken, &steps));
    RunFrames();
    RunFrames();
    EXPECT_THAT(steps, IsEmpty());
    broken = true;
    RunFrames();
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_THAT(Errors::Take(), ElementsAre("RoutineHost (RoutineHost): no body"));
}

// Released twice, the routine's task would be handed to two routines at once.
TEST_F(RoutineTest, AConditionThatStopsItsOwnRoutineReleasesItOnce) {
    RoutineHandle self;
    self = host->StartRoutine(CoPollStoppingItself(&self));
    RunFrames();
    RunFrames();
    int first = 0;
    int second = 0;
    host->StartRoutine(CoForever(&first));
    host->StartRoutine(CoForever(&second));
    RunFrames(3);
    EXPECT_GT(first, 1);
    EXPECT_EQ(first, second);
}

// Stopping the awaited routine puts the waiter back in a queue, where its earlier poll must no longer
// count: its wait is now one for a routine, with no condition to look at.
TEST_F(RoutineTest, ARoutineThatPolledGoesOnOnceTheRoutineItWaitsForIsStopped) {
    bool shown = true;
    int count = 0;
    const RoutineHandle other = host->StartRoutine(CoForever(&count));
    host->StartRoutine(CoPollThenAfter(&shown, other, &steps));
    RunFrames();
    shown = false;
    RunFrames();
    // Were the old poll still looked at, it would now hold the waiter back.
    shown = true;
    other.Stop();
    RunFrames();
    // Frame 1 polls, frame 2 ends the poll and begins the wait for the other routine, and frame 3
    // resumes the waiter.
    EXPECT_THAT(steps, ElementsAre(3));
}

TEST_F(RoutineTest, AWaitForAFrameAfterAPollNoLongerLooksAtTheCondition) {
    bool shown = true;
    host->StartRoutine(CoPollThenEachFrame(&shown, &steps));
    RunFrames();
    shown = false;
    RunFrames();
    shown = true;
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre(2, 3, 4));
}

TEST_F(RoutineTest, SteppingByHandIgnoresWhatIsYielded) {
    // Creating a Routine runs none of its body. The first Step makes the first note and stops at
    // the yield, the second makes the other and ends it, and a third changes nothing.
    Routine routine = CoNoteAround(WaitSeconds(100.0f), &steps);
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(steps.size(), 2u);
}

} // namespace
} // namespace halvek
