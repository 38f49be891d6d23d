#pragma once

#include <stdexcept>
#include <vector>

#include "engine/math/random.h"
#include "foundation/util/common_util.h"

namespace halvek {

/// Refuses a descriptor that lacks what its runtime needs. The monster then does without that runtime.
inline void RequireData(bool holds, const char* need) {
    if (!holds) throw std::invalid_argument(need);
}

/// Monster data writes "this value" as a list of one, and "anything between these" as a list of two.
inline float DrawFrom(const std::vector<float>& range) {
    if (range.size() < 2) return range.empty() ? 0.0f : range[0];
    return Random::Range(range[0], range[1]);
}

inline Vector2 DrawFrom(const std::vector<Vector2>& range) {
    if (range.size() < 2) return range.empty() ? Vector2() : range[0];
    const float x = Random::Range(range[0].x, range[1].x);
    return {x, Random::Range(range[0].y, range[1].y)};
}

inline Vector3 DrawFrom(const std::vector<Vector3>& range) {
    if (range.size() < 2) return range.empty() ? Vector3() : range[0];
    return CommonUtil::RandomVector3Range(range[0], range[1]);
}

inline bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace halvek
