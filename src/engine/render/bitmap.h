#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvek {

/// A picture in memory: RGBA, eight bits a channel, straight alpha, top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG or JPEG file's bytes. None when they are damaged or the picture is absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// The same for the width and height alone; `pixels` stays empty.
    static std::optional<Bitmap> DecodeHeader(std::string_view bytes);

    std::string EncodePng() const;

    /// The four channels of the pixel in column `x` of row `y`.
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    }
};

} // namespace halvek
