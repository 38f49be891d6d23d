/*
 * Holds the vector arithmetic of ParticleLanes against the same GLM expressions, bit for bit, over
 * pairs of points and several rotations.
 */
#include "engine/particles/particle_lanes.h"

#include <bit>

#include <gtest/gtest.h>

namespace halvek {
namespace {

/// Bit patterns, so that a difference in the last place or in the sign of a zero shows.
std::array<std::uint32_t, 3> Bits(const Vector3& v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}

TEST(ParticleLanesTest, WorkEachCoordinateOutAsGlmDoesToTheBit) {
    // The negative zeros show whether a sign gets lost, and the mixed magnitudes whether the terms
    // are summed in another order.
    const Vector3 points[] = {
        {1.5f, -2.25f, 3.1f}, {-0.0f, 0.0f, -0.0f}, {1e-3f, 7e5f, -3.3f}, {0.1f, 0.2f, 0.3f}};
    const Quaternion turns[] = {Quaternion(), Euler(0, 37, 0), Euler(12.5f, -80, 190), Euler(0, 0, 180)};
    for (const Vector3& a : points) {
        for (const Vector3& b : points) {
            EXPECT_EQ(Bits(ParticleLanes(a).Cross(ParticleLanes(b)).ToVector()), Bits(glm::cross(a, b)));
            EXPECT_EQ(Bits((ParticleLanes(a) * 0.7f - ParticleLanes(b)).ToVector()), Bits(a * 0.7f - b));
        }
        for (const Quaternion& turn : turns) {
            // TurnedBy takes the vector part already in lanes and w apart, while TurnedBackBy
            // takes the whole quaternion and must match a turn by its conjugate.
            const ParticleLanes axis(Vector3(turn.x, turn.y, turn.z));
            EXPECT_EQ(Bits(ParticleLanes(a).TurnedBy(axis, turn.w).ToVector()), Bits(turn * a));
            EXPECT_EQ(Bits(ParticleLanes(a).TurnedBackBy(turn).ToVector()), Bits(glm::conjugate(turn) * a));
        }
    }
}

} // namespace
} // namespace halvek
