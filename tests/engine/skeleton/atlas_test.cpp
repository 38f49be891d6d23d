/*
 * Checks what a sprite loaded through an atlas holds, that sprites share a page texture, and which
 * errors damaged files give. The fixture puts a test figure and an atlas index among the
 * resources, and the tests then load sprites by name.
 */
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

namespace halvek {
namespace {

class AtlasTest : public EngineTest {
protected:
    AtlasTest() {
        PutTestFigure("Figure");
        Resources::Put("atlas/index.atlas", std::string(kTestAtlas));
    }
};

TEST_F(AtlasTest, SpritesShareTheirPageEvenAcrossAnUnload) {
    const auto sprite = Resources::Load<Sprite>("b");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->uv.left, 0.5f);
    EXPECT_EQ(sprite->size, Vector2(10, 20));
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0));
    EXPECT_EQ(sprite->border.top, 4);
    EXPECT_FALSE(Resources::Load<Sprite>("c"));

    // The sprite b is still held here, so its page must survive, and a, first loaded afterwards,
    // must get that same texture.
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<Sprite>("a")->texture, sprite->texture);
}

TEST_F(AtlasTest, ADamagedAtlasOrPageIsReportedByName) {
    // In the second case the region starts at 20 and is 16 wide, so it would end at 36 on a page
    // of 32.
    const struct {
        std::string file, bytes, named;
    } cases[] = {
        {"atlas/index.atlas", std::string(kTestAtlas.substr(0, kTestAtlas.rfind("end"))), "atlas/index"},
        {"atlas/index.atlas", "atlas\npage 32 16 clamp test/page\nregion 20 0 16 16 1 1 0 0 0 0 0 0 a\nend\n",
         "line 3"},
        {"atlas/index.atlas", "atlas\npage 64 64 clamp test/page\nregion 0 0 16 16 1 1 0 0 0 0 0 0 a\nend\n",
         "test/page.png"},
        {"test/page.png", "not a picture", "test/page.png"},
    };
    for (const auto& [file, bytes, named] : cases) {
        // Everything is dropped and put back whole before one file is overwritten, so each case
        // has a single fault and no sprite left from the case before.
        Resources::Clear();
        PutTestFigure("Figure");
        Resources::Put("atlas/index.atlas", std::string(kTestAtlas));
        Resources::Put(file, bytes);
        EXPECT_FALSE(Resources::Load<Sprite>("a"));
        EXPECT_THAT(Errors::Take(), testing::Contains(testing::HasSubstr(named)));
    }
}

} // namespace
} // namespace halvek
