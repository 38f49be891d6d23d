#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace halvek {

/// A cast between number types that is defined for every value: a real number is cut toward zero, and an
/// integer that does not fit keeps its low bits.
template <class To, class From>
constexpr To NumberCast(From value) {
    if constexpr (std::floating_point<From> && std::integral<To>) {
        if (value != value) return 0;
        if (value >= From(0x1p64)) return std::numeric_limits<To>::max();
        if (value >= 0) return static_cast<To>(static_cast<std::uint64_t>(value));
        if (value <= From(-0x1p63)) return static_cast<To>(INT64_MIN);
        return static_cast<To>(static_cast<std::int64_t>(value));
    } else {
        return static_cast<To>(value);
    }
}

/// `a + b`; integers wrap at their bounds instead of overflowing.
template <class T>
constexpr T WrappingAdd(T a, T b) {
    if constexpr (std::integral<T>) {
        using Bits = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<Bits>(a) + static_cast<Bits>(b));
    } else {
        return a + b;
    }
}

template <class T>
constexpr T WrappingSubtract(T a, T b) {
    if constexpr (std::integral<T>) {
        using Bits = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<Bits>(a) - static_cast<Bits>(b));
    } else {
        return a - b;
    }
}

} // namespace halvek
