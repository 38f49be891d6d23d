/*
 * Checks the conventions of the math helpers: the direction of rotations, saturating conversions,
 * products that match GLM bit for bit, and the bounds of random ranges.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <set>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace halvek {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBackWithinOneTurn) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, 1e-3f);
    // Angles read back between 0 and 360: -20 becomes 340, -90 becomes 270 and 400 becomes 40.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 400)), Vector3(340, 270, 40)), 1e-2f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many angles describe one
    // rotation. The rotations are compared instead of the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 50, 20))), Euler(90, 50, 20)), 0.1f);
    // Straight back and straight up are the awkward directions: a half turn has no single axis,
    // and up leaves the usual up vector no say.
    for (const Vector3& direction : {-kForward, kUp, Normalized(Vector3(1, -2, 3))}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
        EXPECT_NEAR(Angle(kForward, RotateTowards(kForward, direction, 0.1f)), 0.1f * kRadToDeg, 1e-2f);
    }
}

TEST(Math, ConversionsSaturate) {
    // 2^31 is one more than an int holds. Not a number becomes 0, and the half in 2.5 goes to the
    // even 2.
    EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(ToLong(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

/// Bit patterns, so that a difference in the last place or in the sign of a zero shows.
template <int N>
std::array<std::uint32_t, N> Bits(const glm::vec<N, float>& v) {
    std::array<std::uint32_t, N> bits{};
    for (int i = 0; i < N; ++i) bits[i] = std::bit_cast<std::uint32_t>(v[i]);
    return bits;
}

// Values of mixed magnitudes, whose sums round differently in any other order.
TEST(Math, MatrixProductsAndPlacedPointsAreGlmsToTheBit) {
    const Matrix4 matrices[] = {Matrix4(0.1f, 7e5f, -3.3f, 0.0f, 1.3e-3f, 0.7f, 2.9f, -0.0f, -5.1f, 0.3f,
                                        1e-4f, 0.0f, 3.7f, -2e3f, 0.9f, 1.0f),
                                Matrix4(-0.0f, 0.3f, 1.1f, 0.2f, 9e-3f, -0.0f, 4.4f, 0.0f, 0.6f, 3e4f, -0.0f,
                                        0.5f, -0.0f, 0.0f, -0.0f, 1.0f),
                                Matrix4(1.0f)};
    const Vector3 points[] = {{1.5f, -2.25f, 3.1f}, {-0.0f, 0.0f, -0.0f}, {1e-3f, 7e5f, -3.3f}};
    for (const Matrix4& first : matrices) {
        for (const Matrix4& second : matrices) {
            const Matrix4 product = Multiply(first, second);
            const Matrix4 expected = first * second;
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(Bits(product[column]), Bits(expected[column]));
        }
        for (const Vector3& point : points) {
            // Summed from left to right with the translation last; the conversion to Vector3 drops
            // the fourth component.
            const Vector3 expected(first[0] * point.x + first[1] * point.y + first[2] * point.z + first[3]);
            EXPECT_EQ(Bits(TransformPoint(first, point)), Bits(expected));
        }
    }
}

TEST(Math, IntegerRangesLeaveOutTheirEnd) {
    RandomGenerator random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert({random.Range(-1, 2), random.Range(12, 10), random.Range(7, 7)});
    // The first range gives -1, 0 and 1. The reversed one counts down from 12 and leaves out 10,
    // giving 12 and 11, and the empty one gives its start, 7.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 7, 11, 12}));
}

} // namespace
} // namespace halvek
