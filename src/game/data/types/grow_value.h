#pragma once

#include <cstdint>

namespace halvek {

/// Quadratic growth over levels: `base` at level 1, and `add + add2 * L` more for leaving level L.
struct GrowValue {
    /// 0 for a level below 1. Prices depend on this being single precision, in this order.
    static constexpr float GetValue(float base, float add, float add2, int level) {
        if (level <= 0) return 0.0f;
        const std::int64_t triangle = std::int64_t{level} * (level - 1) / 2;
        return (base + add * static_cast<float>(level - 1)) + add2 * static_cast<float>(triangle);
    }

    constexpr float GetValue(int level) const { return GetValue(m_base, m_add, m_add2, level); }

    float m_base = 0.0f;
    float m_add = 0.0f;
    float m_add2 = 0.0f;
};

} // namespace halvek
