#pragma once

#include "engine/math/vector.h"

namespace halvek {

/// Four floats worked on at once, where glm's vectors are worked on a component at a time. Each lane rounds
/// as a lone float does, so a sum or product taken in the order of glm's own operators is the same to the
/// bit.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

inline Lanes LanesOf(const Vector4& vector) {
    return Lanes{vector.x, vector.y, vector.z, vector.w};
}

inline Vector4 Vector4Of(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2], lanes[3]};
}

inline Vector3 Vector3Of(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

} // namespace halvek
