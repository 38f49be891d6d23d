#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace halvek {

// Space is left-handed: x across, y up, z away from the tank. Vectors start at zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

/// Vectors shorter than this have no direction, and points nearer than this are the same.
inline constexpr float kTinyLength = 1e-5f;

template <glm::length_t N>
using VectorN = glm::vec<N, float>;

template <glm::length_t N>
float SqrLength(const VectorN<N>& v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const VectorN<N>& v) {
    return std::sqrt(SqrLength(v));
}
template <glm::length_t N>
float Distance(const VectorN<N>& a, const VectorN<N>& b) {
    return Length(a - b);
}
template <glm::length_t N>
bool NearlyEqual(const VectorN<N>& a, const VectorN<N>& b) {
    return SqrLength(a - b) < kTinyLength * kTinyLength;
}

/// Zero stays zero.
template <glm::length_t N>
VectorN<N> Normalized(const VectorN<N>& v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : VectorN<N>(0.0f);
}

template <glm::length_t N>
VectorN<N> MoveTowards(const VectorN<N>& from, const VectorN<N>& to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0.0f ? to : from + (to - from) / distance * step;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <glm::length_t N>
float Angle(const VectorN<N>& a, const VectorN<N>& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

/// The turn about `axis` that takes `from` to `to`: +90 about up takes forward to right.
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

} // namespace halvek
