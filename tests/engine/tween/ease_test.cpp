/*
 * Samples the easing curves, compares them with worked values and then checks the tween that
 * applies a curve step by step. Ease takes elapsed time, begin, change and duration, so 10, -4 and
 * 2 describe a run from 10 to 6; the two-argument form takes a fraction and runs from 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/tween/value_tween.h"

namespace halvek {
namespace {

TEST(Ease, EveryCurveRunsFromBeginToEndWithoutAJump) {
    constexpr int kSteps = 4000;
    for (const Enumerator& entry : EnumeratorsOf(EaseType{})) {
        const auto type = static_cast<EaseType>(entry.value);
        float previous = Ease(type, 0, 10, -4, 2);
        EXPECT_EQ(previous, 10) << entry.name;
        for (int i = 1; i <= kSteps; ++i) {
            const float value = Ease(type, 2.0f * static_cast<float>(i) / kSteps, 10, -4, 2);
            // The bound leaves room for steep ends: the first step of OutCirc covers sqrt(1 -
            // (3999/4000)^2), about 0.0224 of the change, or 0.089 here.
            ASSERT_NEAR(value, previous, 0.1f) << entry.name << " at step " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 6) << entry.name;
        // With no duration the result is the end at once, not 0 / 0.
        EXPECT_EQ(Ease(type, 0, 10, -4, 0), 6) << entry.name;
    }
}

TEST(Ease, FollowsTheStandardEquations) {
    using enum EaseType;
    const std::tuple<EaseType, float, float> cases[] = {
        {Linear, 0.3f, 0.3f},           {OutSine, 0.5f, 0.707107f},   {InOutQuad, 0.75f, 0.875f},
        {InCubic, 0.5f, 0.125f},        {OutQuart, 0.5f, 0.9375f},    {InOutQuint, 0.25f, 0.015625f},
        {OutExpo, 0.2f, 0.75f},         {OutCirc, 0.4f, 0.8f},        {InBack, 0.5f, -0.087698f},
        {InOutBack, 0.25f, -0.099682f}, {OutBounce, 0.5f, 0.765625f}, {InBounce, 0.5f, 0.234375f},
    };
    for (const auto& [type, fraction, expected] : cases) {
        EXPECT_NEAR(Ease(type, fraction), expected, 1e-5f) << EnumName(type);
    }
    // Half a period in, the swing is at the far side: 2^-1.5 of the change beyond the end.
    EXPECT_NEAR(Ease(OutElastic, 0.3f, 0, 1, 2, 0.1f, 0), 1.353553f, 1e-5f);
    // An amplitude above the change also shifts the phase: 2 * 2^-0.5 * sin(150 degrees) = 0.7071
    // beyond the end. The 0.1 above is less than the change and counts as the change itself.
    EXPECT_NEAR(Ease(OutElastic, 0.1f, 0, 1, 2, 2.0f, 0.2f), 1.707107f, 1e-5f);
}

TEST(ValueTween, StopsAtItsEnd) {
    ValueTween tween(0, 80, 1, EaseType::InQuad);
    // Advance returns how far the value moved, not the value: 80 * 0.5^2 = 20, then the remaining
    // 60, as time past the end is cut off.
    EXPECT_FLOAT_EQ(tween.Advance(0.5f), 20);
    EXPECT_FLOAT_EQ(tween.Advance(5), 60);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.Advance(1), 0);
    EXPECT_EQ(ValueTween(0, 5, 0).Value(), 5);
}

} // namespace
} // namespace halvek
