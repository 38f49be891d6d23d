#pragma once

#include "engine/math/vector.h"

#include <glm/mat4x4.hpp>

namespace halvek {

using Matrix4 = glm::mat4;

/// For a matrix without perspective.
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

} // namespace halvek
