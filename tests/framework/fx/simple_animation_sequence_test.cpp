/*
 * Steps a tween sequence 0.02 s at a time and compares the log of its update callbacks. Each entry
 * of Record() gives a segment's end value and its progress before and after the step, so the order
 * of calls and the time handed from one segment to the next can be read from one string.
 */
#include "framework/fx/simple_animation_sequence.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace halvek {
namespace {

class SimpleAnimationSequenceTest : public testing::Test {
protected:
    void Record(float previous, float current, const SimpleAnimationTween<int>& tween) {
        log += fmt::format("{}:{:.2f}-{:.2f} ", tween.EndValue, previous, current);
    }

    /// What one step of 0.02 s reports.
    std::string Step() {
        log.clear();
        sequence.Update();
        return log;
    }

    std::string log;
    SimpleAnimationSequence<int> sequence{{this, &SimpleAnimationSequenceTest::Record}, true, 1};
};

TEST_F(SimpleAnimationSequenceTest, SurplusTimeCarriesOverAndCompletionPrecedesTheLastUpdate) {
    EXPECT_EQ(Step(), "");
    sequence.SetTween(0, 0, 1, 0.01f, EaseType::Linear, 0.025f, {}, {}, [&] { log += "done "; });
    sequence.SetTween(1, 0, 2, 0.02f, EaseType::Linear);
    sequence.InitTween(2);
    EXPECT_EQ(Step(), "1:0.00-0.00 ");
    // At 0.04 s the first segment, over at 0.025 + 0.01, leaves 0.005 s for the second: 0.005 /
    // 0.02 = 0.25.
    EXPECT_EQ(Step(), "done 1:0.00-1.00 2:0.00-0.25 ");
    EXPECT_EQ(Step(), "2:0.25-1.00 ");
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SimpleAnimationSequenceTest, ASegmentOfNoDurationGoesFromZeroToOne) {
    sequence.SetTween(0, 0, 1, 0, EaseType::OutElastic, 0.03f);
    sequence.SetTween(1, 0, 2, 0, EaseType::Linear);
    sequence.InitTween(2);
    EXPECT_EQ(Step(), "1:0.00-0.00 ");
    // The delay of 0.03 s ends within this step, and both segments then go straight to 1, since
    // there is no duration to divide by.
    EXPECT_EQ(Step(), "1:0.00-1.00 2:0.00-1.00 ");
}

TEST_F(SimpleAnimationSequenceTest, ACompletionCallbackMayStartANewPlay) {
    sequence.SetTween(0, 0, 1, 0.01f, EaseType::Linear, 0, {}, {}, [&] {
        // Adding forty segments can move the storage while the completed one is still to be
        // reported, and that report must keep its end value of 1. The new play begins on the next
        // step at 0.02 / 0.04 = 0.50, so the 0.01 s left over is not passed on.
        for (int i = 0; i < 40; ++i) sequence.SetTween(i, 0, 7, 0.04f, EaseType::Linear);
        sequence.InitTween(1);
    });
    sequence.InitTween(1);
    EXPECT_EQ(Step(), "1:0.00-1.00 ");
    EXPECT_EQ(Step(), "7:0.00-0.50 ");
}

TEST_F(SimpleAnimationSequenceTest, AnUpdateMayAddSegmentsWhileItsOwnPlays) {
    SimpleAnimationSequence<int> growing;
    const auto growAndRecord = [&](float, float current, const SimpleAnimationTween<int>& tween) {
        for (int i = 1; i < 40; ++i) growing.SetTween(i, 0, 9, 0.04f, EaseType::Linear);
        log += fmt::format("{}:{:.2f} ", tween.EndValue, current);
    };
    // Assigned only now because the lambda refers to `growing` itself. Its first call sets segment
    // 1, which InitTween(2) already counts.
    growing = SimpleAnimationSequence<int>(growAndRecord, true, 1);
    growing.SetTween(0, 0, 5, 0.04f, EaseType::Linear);
    growing.InitTween(2);
    growing.Update();
    growing.Update();
    // The second step ends the first segment at exactly 0.04 s, so the next one starts in the same
    // step with no time left over.
    EXPECT_EQ(log, "5:0.50 5:1.00 9:0.00 ");
}

} // namespace
} // namespace halvek
