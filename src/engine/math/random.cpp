/*
 * Draws every number from `Next`, so a seed and the order of calls fix the whole sequence.
 */
#include "engine/math/random.h"

#include <algorithm>

namespace halvek {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Taken in 64 bits, as the difference of two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Crossed bounds count down: `Range(5, 2)` gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    return Clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    constexpr int kMantissaBits = 24;
    // 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / ((1 << kMantissaBits) - 1);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Points in the square's corners are redrawn, which keeps the spread even but uses a varying
    // number of draws.
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1.0f) return point;
    }
}

} // namespace halvek
