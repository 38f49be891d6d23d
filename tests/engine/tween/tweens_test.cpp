/*
 * Runs tweens through the engine's loop and checks the values they write, their callbacks and how
 * long they live. A tween writes to a property as frames pass, while the Tween handle steers it
 * and turns false once it is killed. The expected numbers rest on RunFrames advancing 0.02 seconds
 * a frame.
 */
#include "engine/tween/tweens.h"

#include "support/engine_test.h"

namespace halvek {
namespace {

class TweensTest : public EngineTest {
protected:
    static constexpr float kClose = 1e-3f;

    TweenProperty<float> X() { return Property(owner, x); }

    Tracked owner;
    float x = 0;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndKeepsItForRestarts) {
    std::string calls;
    // onUpdate assigns the text and onComplete appends to it, so the final text proves that
    // completion comes after the last update.
    const Tween tween = Tweens::To(X(), 10, 0.2f,
                                   {.relative = true,
                                    .delay = 0.1f,
                                    .autoKill = false,
                                    .onUpdate = [&] { calls = "update"; },
                                    .onComplete = [&] { calls += " complete"; }});
    RunFrames(3);
    // Just 0.06 of the 0.1 seconds of delay have passed, so the tween must take 100 as its start
    // and stand at 105 halfway.
    x = 100;
    EXPECT_EQ(calls, "");
    RunFrames(7);
    EXPECT_NEAR(x, 105, kClose);
    RunSeconds(1);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(calls, "update complete");
    EXPECT_FALSE(tween.IsRunning());

    tween.Restart();
    EXPECT_EQ(x, 100);
    RunSeconds(1);
    EXPECT_EQ(x, 110);
}

TEST_F(TweensTest, EndlessLoopsFollowGoToPauseAndTheirOwnTimeScale) {
    const Tween tween = Tweens::To(X(), 10, 1, {.loops = kEndlessLoops, .loopType = LoopType::Yoyo});
    tween.GoTo(0.5f);
    EXPECT_NEAR(x, 5, kClose);
    tween.SetTimeScale(2);
    // Twenty frames at double speed add 0.8 to 0.5. At 1.3 the second loop is on its way back, 0.3
    // down from 10, which gives 7.
    RunFrames(20);
    EXPECT_NEAR(x, 7, kClose);

    tween.SetTimeScale(0);
    // Endless loops have no end to jump to, so x must stay at 7.
    tween.Complete();
    RunFrames(5);
    tween.SetTimeScale(1);
    tween.Pause();
    RunFrames(5);
    EXPECT_NEAR(x, 7, kClose);
    tween.Play();
    RunFrames(40);
    EXPECT_NEAR(x, 1, kClose);
}

TEST_F(TweensTest, EachTimingKeepsToItsOwnClock) {
    float fixed = 0, late = 0, real = 0;
    Tweens::To(X(), 1, 1);
    Tweens::To(Property(owner, fixed), 1, 1, {.timing = TweenTiming::FixedUpdate});
    Tweens::To(Property(owner, late), 1, 1, {.timing = TweenTiming::LateUpdate});
    Tweens::To(Property(owner, real), 1, 1, {.timing = TweenTiming::RealTime});
    Loop::RunFrame(0.05);
    Time::SetTimeScale(0);
    Loop::RunFrame(0.1);
    // The first frame holds 0.04 seconds of whole fixed steps. The second runs at time scale 0 and
    // moves just the real-time tween, by 0.1.
    EXPECT_THAT((std::array{x, fixed, late, real}),
                testing::Pointwise(testing::FloatNear(kClose), {0.05f, 0.04f, 0.05f, 0.15f}));
}

TEST_F(TweensTest, ALoopedSequenceOfRelativeStepsEndsWhereItBeganEvenInLongFrames) {
    int secondSteps = 0;
    const Tween shake =
        Tweens::Sequence({.loops = 2, .autoKill = false, .pause = true})
            .Append(Tweens::To(X(), -3, 0.03f, {.relative = true}))
            .Append(Tweens::To(X(), 6, 0.06f, {.relative = true, .onComplete = [&] { ++secondSteps; }}))
            .Append(Tweens::To(X(), -3, 0.03f, {.relative = true}));
    // The steps are already built, but each reads its start when it first runs, so a loop goes 50,
    // 47, 53, 50.
    x = 50;
    RunFrames(3);
    EXPECT_EQ(x, 50);
    shake.Complete();
    EXPECT_EQ(x, 50);

    secondSteps = 0;
    shake.Restart();
    RunFrames(2);
    EXPECT_NEAR(x, 48, kClose);
    // This frame goes from 0.04 to 0.14: it ends the second and third steps, passes the loop's end
    // at 0.12 and stops 0.02 into the next loop, at 50 - 2.
    Loop::RunFrame(0.1);
    EXPECT_NEAR(x, 48, kClose);
    Loop::RunFrame(0.2);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(secondSteps, 2);
    EXPECT_TRUE(shake.IsComplete());
}

TEST_F(TweensTest, ASequenceRunsBackThroughItsSteps) {
    float y = 0;
    const Tween sequence = Tweens::Sequence({.loops = 2, .loopType = LoopType::Yoyo})
                               .Append(Tweens::To(X(), 10, 1))
                               .Append(Tweens::To(Property(owner, y), 10, 1));
    // One pass lasts 2 seconds, so 2.25 on the way back equals 1.75 forwards: x is done and y is
    // at 7.5. Likewise 3.5 equals 0.5.
    sequence.GoTo(2.25f);
    EXPECT_EQ(std::pair(x, y), std::pair(10.0f, 7.5f));
    sequence.GoTo(3.5f);
    EXPECT_EQ(std::pair(x, y), std::pair(5.0f, 0.0f));
}

TEST_F(TweensTest, IsKilledByIdByTargetAndWithItsTarget) {
    const Ref<Object> body = Object::Create("Body");
    const Ref<Object> doomed = Object::Create("Doomed");
    const Tween withId = Tweens::To(X(), 1, 1, {.id = 0});
    const Tween plain = Tweens::To(X(), 1, 1);
    const Tween sequence =
        Tweens::Sequence().Append(Tweens::To(LocalScaleOf(body->transform()), Vector3(2), 1));
    const Tween orphan = Tweens::To(LocalScaleOf(doomed->transform()), Vector3(2), 1, {.autoKill = false});

    // 0 is an id like another, so the tween that was given none must survive this.
    Tweens::KillId(0);
    // The target belongs to a step, yet the whole sequence goes with it.
    Tweens::Kill(body->transform());
    doomed->Destroy();
    RunFrames(2);
    EXPECT_FALSE(withId || sequence || orphan);
    EXPECT_EQ(body->transform().localScale(), Vector3(1));
    // A handle may outlast its tween, and a call through it must not bring the tween back or
    // disturb others.
    orphan.Restart();
    EXPECT_TRUE(plain.IsRunning());
    Tweens::KillAll();
    EXPECT_FALSE(plain);
}

TEST_F(TweensTest, CallbacksMayRestartKillStartAndThrow) {
    int rounds = 0;
    Tween tween;
    const auto onComplete = [&] {
        // The first two rounds restart the tween from its own callback. The third kills it along
        // with the rest, starts 100 others during the same update and throws.
        if (++rounds < 3) return tween.Restart();
        Tweens::KillAll();
        for (int i = 0; i < 100; ++i) Tweens::To(X(), -1, 0.1f);
        throw std::runtime_error("from a callback");
    };
    tween = Tweens::To(X(), 1, 0.1f, {.onComplete = onComplete});
    RunSeconds(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(x, -1);
    // The exception lands in the error list instead of leaving the loop, and the new tweens still
    // reach -1.
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("from a callback")));
}

TEST_F(TweensTest, AShakeSwingsPastItsRestAndSettles) {
    x = 1;
    Tweens::Shake(X(), 2, 0.2f, 0.1f, 0.12f);
    EXPECT_EQ(x, 2);
    RunFrames(3);
    // 0.06 seconds is half the 0.12 period and 0.3 of the duration, so x is 2^-3 = 0.125 past its
    // rest at 1.
    EXPECT_NEAR(x, 0.875f, kClose);
    RunSeconds(1);
    EXPECT_EQ(x, 1);
}

TEST_F(TweensTest, APathPassesThroughItsPointsAtAnEvenPace) {
    Vector3 at(0, 10, 0);
    const Vector3 corner(0, 0, 0), end(-90, 0, 0);
    Tweens::Path(Property(owner, at), {corner, end}, 4);
    float nearest = 100;
    for (int i = 0; i < 200; ++i) {
        const Vector3 before = at;
        RunFrames();
        // The legs are 10 and 90 long, so equal time for each would give steps of 0.1 and 0.9.
        // Pacing by length gives about 100 / 200 = 0.5.
        EXPECT_NEAR(Distance(before, at), 0.5f, 0.06f);
        nearest = std::min(nearest, Distance(at, corner));
    }
    // Positions 0.5 apart put one within about 0.25 of the corner if the path really goes through
    // it.
    EXPECT_LT(nearest, 0.3f);
    EXPECT_EQ(at, end);
}

} // namespace
} // namespace halvek
