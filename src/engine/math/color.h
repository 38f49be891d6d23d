/*
 * Holds a colour as four floats with componentwise arithmetic that can be evaluated at compile
 * time. Results are not clamped, so sums and differences may leave the 0 to 1 range.
 */
#pragma once

#include <optional>
#include <string_view>

namespace halvek {

/// Red, green, blue and straight alpha, each from 0 to 1. Starts as transparent black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Clear() { return {}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha takes part as well: white minus black has alpha 0, not 1.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; follow with `WithAlpha` to dim a colour but keep its opacity.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares floats exactly, so computed colours may differ by rounding alone.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace halvek
