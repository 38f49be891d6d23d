#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace halvek {

/// A small seedable generator (SplitMix64) that gives the same numbers on every platform. Purely visual
/// effects keep one of their own, so that drawing never changes how a game goes.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    /// From `min` up to but not including `max`; `min` when they are equal. The bounds may be crossed.
    int Range(int min, int max);

    /// Both ends included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();

    Vector2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's one shared random source.
class Random {
public:
    static void Seed(std::uint64_t seed) { s_generator = RandomGenerator(seed); }
    static RandomGenerator& generator() { return s_generator; }

    static int Range(int min, int max) { return s_generator.Range(min, max); }
    static float Range(float min, float max) { return s_generator.Range(min, max); }
    static float Value() { return s_generator.Value(); }
    static Vector2 InsideUnitCircle() { return s_generator.InsideUnitCircle(); }

private:
    static inline constinit RandomGenerator s_generator{0};
};

} // namespace halvek
