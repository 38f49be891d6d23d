#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace halvek {
namespace {

void ExpectPackedAsOneAtATime(const Color& color) {
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
        // The last lane is not the alpha, and must not matter.
        const Color32 packed = PackVertexColor(Lanes{color.r, color.g, color.b, -color.a}, color.a, blend);
        const Color32 expected = VertexColor(color, blend);
        EXPECT_EQ(packed, expected) << color.r << " " << color.g << " " << color.b << " " << color.a << " "
                                    << static_cast<int>(blend);
    }
}

// Every channel, alpha too, crosses the edges of the rounding and of the range, and NaN and the infinities
// read as the bytes that a channel taken alone gives.
TEST(PackVertexColorTest, GivesTheBytesOfTheChannelsTakenOneAtATime) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float edges[] = {-kInfinity, -1.0f,     -0.0f,         0.0f,          1e-40f, 0.5f / 255.0f,
                           0.00196f,   0.5f,      0.998f,        0.99999f,      1.0f,   1.0001f,
                           37.0f,      kInfinity, std::nanf(""), -std::nanf("")};
    for (const float channel : edges) {
        for (const float alpha : edges) {
            ExpectPackedAsOneAtATime({channel, 0.25f, channel, alpha});
            ExpectPackedAsOneAtATime({0.75f, channel, 1.0f - channel, alpha});
        }
    }
    // Any bits at all, and the colours of everyday drawing.
    std::mt19937 bits(7);
    const auto any = [&] { return std::bit_cast<float>(static_cast<std::uint32_t>(bits())); };
    std::uniform_real_distribution<float> everyday(-0.2f, 1.2f);
    for (int i = 0; i < 20000; ++i) {
        ExpectPackedAsOneAtATime({any(), any(), any(), any()});
        ExpectPackedAsOneAtATime({everyday(bits), everyday(bits), everyday(bits), everyday(bits)});
    }
}

} // namespace
} // namespace halvek
