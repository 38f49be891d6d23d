/*
 * Builds, blends and limits rotations on top of glm, taking degrees except where a parameter says
 * radians. Zero directions and parallel axes are caught through `Normalized`, which returns
 * exactly zero for them.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace halvek {
namespace {

/// Within this of straight up or down, yaw and roll turn about the same axis.
constexpr float kGimbalLockSine = 0.999999f;

Vector3 AnyPerpendicular(const Vector3& direction) {
    // Crossing with up would vanish for a near-vertical direction, so forward stands in there.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

} // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 radians = degrees * kDegToRad;
    // The rightmost factor acts first: roll, then pitch, then yaw. `EulerAngles` relies on this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // `axes[2]` is where +z lands; its y is minus the sine of the pitch. Pitch thus comes out
    // within 90 degrees of level, and (100, 0, 0) reads back as about (80, 180, 180).
    const float pitchSine = -axes[2].y;
    Vector3 radians(std::atan2(pitchSine, std::hypot(axes[2].x, axes[2].z)), 0.0f, 0.0f);
    if (std::abs(pitchSine) < kGimbalLockSine) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Yaw and roll cannot be told apart here, so roll stays 0 and yaw carries the whole turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vector3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis will do.
    if (x == Vector3()) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the nearer one.
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle. Clamping keeps rounding above 1 from making
    // `acos` return NaN.
    return 2.0f * std::acos(Clamp01(std::abs(glm::dot(a, b)))) * kRadToDeg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float mostDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `mostDegrees` is negative.
    return angle <= mostDegrees || angle == 0.0f ? to : glm::slerp(from, to, mostDegrees / angle);
}

Vector3 RotateTowards(const Vector3& from, const Vector3& to, float mostRadians, float mostLengthChange) {
    const Vector3 start = Normalized(from);
    const Vector3 goal = Normalized(to);
    // Without a direction there is nothing to turn, so the vector moves in a straight line.
    if (start == Vector3() || goal == Vector3()) return MoveTowards(from, to, mostLengthChange);

    const float length = MoveTowards(Length(from), Length(to), mostLengthChange);
    if (Angle(start, goal) * kDegToRad <= mostRadians) return goal * length;

    Vector3 axis = Normalized(glm::cross(start, goal));
    // Opposite vectors have no single turning plane; one is chosen.
    if (axis == Vector3()) axis = AnyPerpendicular(start);
    return glm::angleAxis(mostRadians, axis) * start * length;
}

} // namespace halvek
