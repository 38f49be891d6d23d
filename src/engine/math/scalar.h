#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace halvek {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// The one way from a float to an integer: truncates toward zero, saturates, and reads NaN as 0.
template <std::integral Int = std::int32_t, std::floating_point Float>
constexpr Int ToInt(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

constexpr std::int64_t ToLong(std::floating_point auto value) {
    return ToInt<std::int64_t>(value);
}
inline int FloorToInt(std::floating_point auto value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(std::floating_point auto value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(std::floating_point auto value) {
    return ToInt(std::nearbyint(value));
}

/// Unlike `std::clamp` it accepts crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

/// The shortest turn between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

} // namespace halvek
