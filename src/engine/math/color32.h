#pragma once

#include "engine/math/color.h"

#include <cstdint>

namespace halvek {

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

/// Clamps a channel to 0..1 and rounds it; NaN reads as 0.
constexpr std::uint8_t ChannelToByte(float channel) {
    return channel > 0.0f ? (channel < 1.0f ? static_cast<std::uint8_t>(channel * 255.0f + 0.5f) : 255) : 0;
}

constexpr Color32 ToColor32(const Color& color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

} // namespace halvek
