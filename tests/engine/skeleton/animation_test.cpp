/*
 * Plays a small test skeleton and checks the bones, slots and events that come out. In the
 * fixture's tests time passes through Step, or a timeline is applied to the skeleton directly.
 * Many expected numbers rest on two clips: Move shifts the body 100 units a second and loops every
 * second, and Attack turns it 90 degrees in one second. The last test has no fixture and checks
 * the messages for faulty skeleton data.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/timelines.h"
#include "support/test_figure.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

class SkeletonAnimationTest : public testing::Test {
protected:
    // The checks read the skeleton, which Apply writes, so an Update alone would leave them
    // looking at the pose of the step before.
    void Step(float seconds) {
        state.Update(seconds);
        state.Apply(skeleton);
    }

    // The order of these members matters, as they are initialised as declared: the mixes and the
    // skeleton need the data, the state needs the mixes, and the two references need the skeleton.
    std::shared_ptr<SkeletonData> data = ReadTestSkeleton();
    std::shared_ptr<AnimationStateData> mixes = std::make_shared<AnimationStateData>(data);
    Skeleton skeleton{data};
    AnimationState state{mixes};
    Bone& body = skeleton.bones[1];
    Slot& faceSlot = skeleton.slots[2];
};

// Every expected quad is centred on (0, 50), as the flags change the child's own axes and not
// where its parent carries it. With neither flag the quad is 10 wide and 20 high; with both, its
// height lies on its side and doubles, which makes it 40 wide and 20 high.
TEST_F(SkeletonAnimationTest, BonesInheritOnlyWhatTheyAskFor) {
    const struct {
        bool scale, rotation;
        QuadCorners corners;
    } cases[] = {
        {true, true, {20, 40, -20, 40, -20, 60, 20, 60}},
        {false, true, {10, 45, -10, 45, -10, 55, 10, 55}},
        {true, false, {-10, 30, -10, 70, 10, 70, 10, 30}},
        {false, false, {-5, 40, -5, 60, 5, 60, 5, 40}},
    };
    body.rotation = 90;
    body.scaleX = body.scaleY = 2;
    for (const auto& [scale, rotation, expected] : cases) {
        data->bones[2].inheritScale = scale;
        data->bones[2].inheritRotation = rotation;
        skeleton.UpdateWorldTransform();
        QuadCorners corners;
        ASSERT_TRUE(skeleton.ComputeQuad(faceSlot, corners));
        EXPECT_THAT(corners, Pointwise(FloatNear(1e-3f), expected)) << scale << rotation;
    }
}

TEST_F(SkeletonAnimationTest, ABezierCurveFollowsItsControlPoints) {
    RotateTimeline timeline(0, 2);
    timeline.SetBezier(0, 0.25f, 0.1f, 0.25f, 1);
    // One coordinate of a Bezier curve that runs from 0 to 1, with c1 and c2 as its inner control
    // values.
    const auto cubic = [](float t, float c1, float c2) {
        return 3 * (1 - t) * (1 - t) * t * c1 + 3 * (1 - t) * t * t * c2 + t * t * t;
    };
    // Each t gives a point on the curve, whose x goes in and whose y must come out, so the test
    // itself solves nothing. At t = 0.5 the input is 0.3125 and the expected fraction 0.5375.
    for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(timeline.CurveFraction(0, cubic(t, 0.25f, 0.25f)), cubic(t, 0.1f, 1), 1e-4f) << t;
    }
}

TEST_F(SkeletonAnimationTest, ACurveBendsAsItWasLastGivenHoweverThatWas) {
    const auto fractions = [](const Timeline& timeline, int segment) {
        std::vector<float> bent;
        // A sixteenth is exact in a float, so the 25 samples end on 1.25 itself. They reach past 0
        // and 1 to cover fractions outside the segment.
        for (float fraction = -0.25f; fraction <= 1.25f; fraction += 0.0625f) {
            bent.push_back(static_cast<const CurveTimeline&>(timeline).CurveFraction(segment, fraction));
        }
        return bent;
    };
    RotateTimeline once(0, 3), regiven(0, 3), copied(0, 3);
    once.SetBezier(1, 0.9f, 0, 0.1f, 1);
    regiven.SetBezier(0, 0.3f, 0.8f, 0.6f, 0.2f);
    regiven.SetBezier(1, 0.2f, 0.7f, 0.5f, 0.1f);
    regiven.SetStepped(1);
    regiven.SetBezier(1, 0.9f, 0, 0.1f, 1);
    // The comparison is exact: nothing of the earlier curve or the step may linger in segment 1.
    EXPECT_EQ(fractions(regiven, 1), fractions(once, 1));
    // Guards the check above: the samples do tell a bent segment from one never given a curve.
    EXPECT_NE(fractions(regiven, 0), fractions(once, 0));

    copied.SetBezier(1, 0.2f, 0.7f, 0.5f, 0.1f);
    // This assignment bypasses SetBezier, so CurveFraction must not keep using anything worked out
    // for the curve set just before.
    copied.curves = regiven.curves;
    EXPECT_EQ(fractions(copied, 1), fractions(once, 1));
    EXPECT_EQ(fractions(copied, 0), fractions(regiven, 0));

    // The frames are pairs of time and value, so the cut at 1.5 falls between the second key and
    // the third.
    regiven.frames = {0, 0, 1, 10, 2, 20};
    EXPECT_EQ(fractions(*regiven.CopyHeldUntil(1.5f), 0), fractions(once, 0))
        << "the copy's curves are linear";
}

TEST_F(SkeletonAnimationTest, ASkinFallsBackToTheDefaultOne) {
    EXPECT_EQ(skeleton.slots[0].attachment, nullptr);
    skeleton.SetSkin("ShieldOn");
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.slots[0].Region()->path, "b");
    // The chosen skin fills slot 0, while the face has to come from the default skin.
    EXPECT_EQ(faceSlot.Region()->path, "a");
    skeleton.SetSkin("default");
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.slots[0].attachment, nullptr);
}

TEST_F(SkeletonAnimationTest, AOneShotShowsItsLastPoseAndLeavesTheTrackUntilTheNextUndoesIt) {
    state.SetAnimation(0, "Attack", false);
    // This runs half a second past the end of Attack. The track is then empty, and the pose must
    // outlast a further step as well.
    Step(1.5f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    Step(1);
    EXPECT_EQ(body.rotation, 90);

    state.SetAnimation(0, "Move", true);
    Step(1.25f);
    // Starting Move has to take back the 90 degrees. At 1.25 s it is a quarter into its second
    // loop, hence 25.
    EXPECT_EQ(body.rotation, 0);
    EXPECT_EQ(body.x, 25);
}

TEST_F(SkeletonAnimationTest, AMixFadesOneAnimationOutAsTheOtherComesIn) {
    mixes->SetMix("Move", "Attack", 0.5f);
    state.SetAnimation(0, "Move", true);
    Step(0.25f);
    state.SetAnimation(0, "Attack", false);
    Step(0.125f);
    Step(0.125f);
    // Half of the 0.5 s mix has passed, so each animation counts for half. Move has run on while
    // fading and stands at 0.5 s, or 50 units; Attack stands at 0.25 s, or 22.5 degrees.
    EXPECT_FLOAT_EQ(body.x, 50 * 0.5f);
    EXPECT_FLOAT_EQ(body.rotation, 22.5f * 0.5f);
    Step(0.25f);
    EXPECT_EQ(body.x, 0);
    EXPECT_EQ(body.rotation, 45);
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationStartsWhenItsPredecessorEnds) {
    int starts = 0;
    state.onStart = [&](int) { ++starts; };
    state.AddAnimation(0, "Attack", false, 0);
    state.AddAnimation(0, "Move", true, 0);
    Step(0.75f);
    EXPECT_EQ(starts, 1);
    // Attack ends at 1 s, inside this step, and Move must receive the 0.25 s left over, which puts
    // x at 25 rather than 0.
    Step(0.5f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(body.x, 25);
}

TEST_F(SkeletonAnimationTest, AnAnimationBuiltAtRunTimePlaysOverTheFirstTrack) {
    state.SetAnimation(0, "Move", true);
    auto facial = std::make_shared<Animation>(Animation{"Facial", 0.2f});
    for (const auto& timeline : data->FindAnimation("Attacked")->timelines) {
        // Copies, because a key is changed below and Attacked must keep its own.
        facial->timelines.push_back(timeline->CopyHeldUntil(0.2f));
    }
    // The cast is unchecked, so it relies on the attachment timeline being the last one in
    // Attacked.
    static_cast<AttachmentTimeline&>(*facial->timelines.back()).attachmentNames.back() = "a";
    data->animations.push_back(facial);

    state.SetAnimation(1, "Facial", false);
    Step(0.05f);
    EXPECT_FLOAT_EQ(skeleton.bones[2].scaleX, 1.5f) << "the copy's curves are linear";
    EXPECT_EQ(faceSlot.attachment->Name(), "b");
    Step(0.2f);
    // At 0.25 s Facial is past its 0.2 s and its last key shows, while Move on the track below has
    // carried on undisturbed.
    EXPECT_EQ(faceSlot.attachment->Name(), "a");
    EXPECT_FLOAT_EQ(body.x, 25);
}

TEST_F(SkeletonAnimationTest, EventsFireOnceALoopEvenAfterDays) {
    std::vector<int> fired;
    state.onEvent = [&](const SkeletonEvent& event) { fired.push_back(event.intValue); };
    TrackEntry& entry = state.SetAnimation(0, "Move", true);
    for (int i = 0; i < 5; ++i) Step(0.25f);
    EXPECT_THAT(fired, ElementsAre(7, 7, 7));

    // A float this large could no longer take a step of a frame.
    entry.time = entry.lastTime = 4e6f;
    // The time is a whole number of loops, so Move is at its start. As lastTime was moved along
    // with it, the jump must not fire the events of the loops skipped.
    Step(0);
    for (int i = 0; i < 30; ++i) Step(0.02f);
    // Thirty steps of 0.02 s make 0.6 s, or 60 units. Floats near 4e6 lie 0.25 apart, so such a
    // step added to one would be lost.
    EXPECT_NEAR(body.x, 60, 0.01f);
    EXPECT_EQ(fired.size(), 4);
}

TEST_F(SkeletonAnimationTest, AKeyHoldsFromItsOwnTimeAndTheOuterKeysHoldBeyondThem) {
    // Stepped, so that a time on a key shows which span it opens.
    RotateTimeline timeline(0, 3);
    timeline.SetFrame(0, 1, {10});
    timeline.SetFrame(1, 2, {20});
    timeline.SetFrame(2, 3, {30});
    timeline.SetStepped(0);
    timeline.SetStepped(1);
    const float setup = data->bones[0].rotation;
    const struct {
        float time, degrees;
    } cases[] = {{0, 10}, {1, 10}, {1.5f, 10}, {2, 20}, {2.5f, 20}, {3, 30}, {4, 30}};
    // Time 0 lies before the first key and 4 after the last. Time 2 is on a key and must give 20,
    // not the 10 of the span that ends there.
    for (const auto& [time, degrees] : cases) {
        timeline.Apply(skeleton, time, 1);
        EXPECT_FLOAT_EQ(skeleton.bones[0].rotation, setup + degrees) << time;
    }
}

TEST_F(SkeletonAnimationTest, ADrawOrderIsTakenWholeAndOneOfAnotherLengthIsRefused) {
    // The skeleton's order has room for one place a slot, so a longer one must not be written over it.
    DrawOrderTimeline timeline(2);
    timeline.SetFrame(0, 0);
    timeline.SetFrame(1, 1);
    timeline.drawOrders = {{2, 0, 1}, {2, 0, 1, 2}};
    timeline.Apply(skeleton, 0, 1);
    EXPECT_THAT(skeleton.drawOrder, ElementsAre(2, 0, 1));
    // The length has to be checked before anything is copied, since the order must still be the
    // first key's after the throw.
    EXPECT_THROW(timeline.Apply(skeleton, 1, 1), std::logic_error);
    EXPECT_THAT(skeleton.drawOrder, ElementsAre(2, 0, 1));
}

TEST(SkeletonJsonTest, AFaultSaysWhereItIs) {
    // Wraps the keys in an otherwise valid skeleton, so that they alone are at fault. The three
    // braces close Idle, the animations and the whole object.
    const auto animating = [](const std::string& keys) {
        return R"({"bones": {"root": {}}, "animations": {"Idle": {"bones": )" + keys + "}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "needs bones"},
        {R"({"bones": {"arm": {"parent": "body"}, "body": {}}})", "arm: there is no earlier bone"},
        {R"({"bones": {"r": {}}, "slots": {"s": {"bone": "r"}}, "skins": {"default": {"s": {"c": {}}}}})",
         "no region"},
        {animating(R"({"tail": {}})"), "Idle: tail: there is no bone"},
        {animating(R"({"root": {"rotate": []}})"), "needs a key"},
        {animating(R"({"root": {"scale": [[0, 1]]}})"), "too few values"},
        {animating(R"({"root": {"rotate": [[1, 0], [0, 0]]}})"), "out of order"},
        {animating(R"({"root": {"rotate": [[0, 0, "wobbly"], [1, 0]]}})"), "no ease"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadTestSkeleton(fault.first); },
                    ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace halvek
