/*
 * Turns hexadecimal colour text into float channels by way of one packed 32-bit value, red in the
 * top byte.
 */
#include "engine/math/color.h"

#include "engine/core/strings.h"

#include <cstdint>

namespace halvek {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    const auto digits = ParseExact<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get an opaque alpha byte appended: "#ff8000" becomes 0xff8000ff, whose green is
    // 128 / 255, about 0.502.
    const std::uint32_t bits = hasAlpha ? *digits : *digits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

} // namespace halvek
