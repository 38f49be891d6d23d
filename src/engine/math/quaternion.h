#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace halvek {

/// Starts as the identity. `rotation * vector` turns a vector; `glm::inverse` undoes a rotation.
using Quaternion = glm::quat;

/// Degrees, applied in the order z, x, y. A yaw of 90 turns +z to +x.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Aims local +z along `forward`; the identity for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

/// A normalised blend along the shorter way, with `t` clamped.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

/// The angle between two rotations, in degrees.
float Angle(const Quaternion& a, const Quaternion& b);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float mostDegrees);

/// Turns `from` toward `to` by at most `mostRadians`, and changes its length by at most `mostLengthChange`.
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float mostRadians,
                      float mostLengthChange = 0.0f);

} // namespace halvek
