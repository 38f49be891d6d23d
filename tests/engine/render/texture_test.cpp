#include "engine/render/texture.h"

#include "support/engine_test.h"

#include <memory>

namespace halvek {
namespace {

using TextureTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

/// A clear left column, a half-covered red middle and an opaque right, so that each halving mixes covered
/// and clear texels; five by three leaves an odd row and column out.
Bitmap Stripes(int width = 5, int height = 3) {
    Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = x == 0 ? 0 : x < 3 ? 128 : 255;
            const std::uint8_t green = static_cast<std::uint8_t>(40 * y);
            bitmap.pixels.insert(bitmap.pixels.end(), {255, green, 10, alpha});
        }
    }
    return bitmap;
}

std::vector<int> Sizes(const std::vector<Bitmap>& levels) {
    std::vector<int> sizes;
    for (const Bitmap& level : levels) sizes.insert(sizes.end(), {level.width, level.height});
    return sizes;
}

std::vector<int> Texel(const Bitmap& level, int x, int y) {
    const std::uint8_t* texel = level.At(x, y);
    return {texel[0], texel[1], texel[2], texel[3]};
}

TEST_F(TextureTest, HalvingsAverageThePremultipliedTexelsAndTilingGoesDownToOne) {
    Texture texture(Stripes());
    const std::vector<Bitmap> art = texture.ReadMipmaps();
    EXPECT_THAT(Sizes(art), ElementsAre(5, 3, 2, 1, 1, 1));
    // A clear texel keeps none of its colour; a half-covered one keeps half.
    EXPECT_EQ(Texel(art[0], 0, 1), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Texel(art[0], 1, 2), (std::vector<int>{128, 40, 5, 128}));
    // Columns 0 and 1 of rows 0 and 1: (0 + 0 + 128 + 128 + 2) / 4 for red, and so on.
    EXPECT_EQ(Texel(art[1], 0, 0), (std::vector<int>{64, 5, 3, 64}));
    // Columns 2 and 3: a half-covered red beside an opaque one.
    EXPECT_EQ(Texel(art[1], 1, 0), (std::vector<int>{192, 15, 8, 192}));
    EXPECT_EQ(Texel(art[2], 0, 0), (std::vector<int>{128, 10, 6, 128}));

    texture.SetRepeats(true);
    EXPECT_THAT(Sizes(texture.ReadMipmaps()), ElementsAre(5, 3, 2, 1, 1, 1));
    Texture wide(Bitmap{8, 2, std::vector<std::uint8_t>(8 * 2 * 4, 255)});
    wide.SetRepeats(true);
    EXPECT_THAT(Sizes(wide.ReadMipmaps()), ElementsAre(8, 2, 4, 1, 2, 1, 1, 1));
}

// Another thread may have decoded the file, for fewer halvings than are wanted now, and the picture may have
// been damaged all along.
TEST_F(TextureTest, AFileGivesTheSameLevelsDecodedAheadOrNotAndADamagedOneGivesClearOnes) {
    const std::string png = Stripes().EncodePng();
    const auto ahead = Texture::FromFile(png, "ahead");
    ahead->DecodeAhead();
    const std::vector<Bitmap> decodedAhead = ahead->ReadMipmaps();
    const std::vector<Bitmap> decodedNow = Texture(Stripes()).ReadMipmaps();
    ASSERT_EQ(decodedAhead.size(), 3u);
    for (std::size_t level = 0; level < 3; ++level)
        EXPECT_EQ(decodedAhead[level].pixels, decodedNow[level].pixels);

    const auto tiling = Texture::FromFile(Stripes(8, 2).EncodePng(), "tiling");
    tiling->DecodeAhead();
    tiling->SetRepeats(true);
    const std::vector<Bitmap> tiles = tiling->ReadMipmaps();
    EXPECT_THAT(Sizes(tiles), ElementsAre(8, 2, 4, 1, 2, 1, 1, 1));
    Texture inMemory(Stripes(8, 2));
    inMemory.SetRepeats(true);
    const std::vector<Bitmap> memoryTiles = inMemory.ReadMipmaps();
    for (std::size_t level = 0; level < 4; ++level) EXPECT_EQ(tiles[level].pixels, memoryTiles[level].pixels);

    // Decoded ahead for tiling, then drawn as art.
    const auto art = Texture::FromFile(Stripes(8, 2).EncodePng(), "art");
    art->SetRepeats(true);
    art->DecodeAhead();
    art->SetRepeats(false);
    EXPECT_THAT(Sizes(art->ReadMipmaps()), ElementsAre(8, 2, 4, 1, 2, 1));

    // The header is whole and the picture is not.
    const auto damaged = Texture::FromFile(png.substr(0, png.size() - 20), "damaged");
    damaged->DecodeAhead();
    const std::vector<Bitmap> levels = damaged->ReadMipmaps();
    EXPECT_THAT(Sizes(levels), ElementsAre(5, 3, 2, 1, 1, 1));
    for (const Bitmap& level : levels)
        EXPECT_EQ(level.pixels, std::vector<std::uint8_t>(level.pixels.size()));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("damaged: the image is damaged")));
}

} // namespace
} // namespace halvek
