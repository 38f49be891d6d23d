#include <gtest/gtest.h>

#include <set>

#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace halvek {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBackWithinOneTurn) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, 1e-3f);
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 400)), Vector3(340, 270, 40)), 1e-2f);
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 50, 20))), Euler(90, 50, 20)), 0.1f);
    for (const Vector3& direction : {-kForward, kUp, Normalized(Vector3(1, -2, 3))}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
        EXPECT_NEAR(Angle(kForward, RotateTowards(kForward, direction, 0.1f)), 0.1f * kRadToDeg, 1e-2f);
    }
}

TEST(Math, ConversionsSaturate) {
    EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(ToLong(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Math, IntegerRangesLeaveOutTheirEnd) {
    RandomGenerator random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert({random.Range(-1, 2), random.Range(12, 10), random.Range(7, 7)});
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 7, 11, 12}));
}

} // namespace
} // namespace halvek
