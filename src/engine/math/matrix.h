#pragma once

#include "engine/math/lanes.h"
#include "engine/math/vector.h"

#include <glm/mat4x4.hpp>

namespace halvek {

using Matrix4 = glm::mat4;

/// For a matrix without perspective. The same to the bit as the sum of the columns in glm's operators.
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3Of(LanesOf(matrix[0]) * point.x + LanesOf(matrix[1]) * point.y +
                     LanesOf(matrix[2]) * point.z + LanesOf(matrix[3]));
}

/// `first * second`, to the bit, column by column as glm multiplies but four lanes at a time.
inline Matrix4 Multiply(const Matrix4& first, const Matrix4& second) {
    const Lanes across = LanesOf(first[0]);
    const Lanes up = LanesOf(first[1]);
    const Lanes forward = LanesOf(first[2]);
    const Lanes origin = LanesOf(first[3]);
    const auto column = [&](const Vector4& other) {
        return Vector4Of(across * other.x + up * other.y + forward * other.z + origin * other.w);
    };
    return {column(second[0]), column(second[1]), column(second[2]), column(second[3])};
}

} // namespace halvek
