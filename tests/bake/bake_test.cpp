/*
 * Writes small source files into a scratch folder, bakes them with the real steps and checks the
 * result, mostly by loading it back through the engine's resources. The usual path is to put
 * texts, drawings or rigs in the source folder, bake, then look at a pixel, a file or a skeleton.
 * Tests that bake several times share one ledger and one output folder, which is how they see what
 * is redone, kept or removed.
 */
#include "bake/steps.h"
#include "bake/svg_source.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeTest : public EngineTest {
protected:
    // The fire palette gives no ink, while the default one gives both colours.
    BakeTest() {
        Put("art/palettes.json",
            R"({"default": {"main": "#0000ff", "ink": "#00ff00"}, "fire": {"main": "#ff0000"}})");
    }

    void Put(const std::string& name, const std::string& text) const {
        // A workspace writes into its second folder, so the source folder is passed as the output
        // here.
        Workspace(_folder.path(), _folder / "source").Write(name, text);
    }

    void PutSvg(const std::string& name, const std::string& attributes, const std::string& body) const {
        Put(name + ".svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>");
    }

    /// Bakes, mounts the result and returns how many files were written.
    int Bake() const {
        // The leftovers are removed after both steps, once the workspace knows which outputs
        // belong to this bake. Clearing the resources before mounting makes later loads read the
        // new files rather than sprites from an earlier bake.
        Workspace workspace(_folder / "source", _folder / "baked");
        BakeStringTable(workspace);
        BakeArt(workspace, _folder / "ledger");
        workspace.RemoveLeftovers();
        Resources::Clear();
        Resources::Mount(_folder / "baked");
        return workspace.WrittenCount();
    }

    // Finds the sprite's middle on its atlas page and returns that pixel's channels. The uv edges
    // are fractions of the page: 0.25 and 0.75 on a page 100 pixels wide give column 50. A missing
    // sprite gives an empty list, so the caller's match fails instead of the test crashing.
    static std::vector<int> CentreOf(const std::string& path) {
        const auto sprite = Resources::Load<Sprite>(path);
        if (!sprite) return {};
        const Texture& page = *sprite->texture;
        const Bitmap bitmap{page.Width(), page.Height(), page.ReadPixels()};
        const std::uint8_t* pixel =
            bitmap.At(ToInt((sprite->uv.left + sprite->uv.right) / 2 * page.Width()),
                      ToInt((sprite->uv.top + sprite->uv.bottom) / 2 * page.Height()));
        return {pixel, pixel + Bitmap::kChannels};
    }

    const std::string kSquare = R"(<rect class="main" width="10" height="10"/>)";
    const std::string kTextHeader = "KEY_TEXT,TEXT_KOR,TEXT_ENG,TEXT_CHI_CAN,TEXT_CHI_BUN";
    ScratchFolder _folder;
};

TEST_F(BakeTest, JoinsTextsAndRefusesRowsThatClashOrLoseACell) {
    // The two OK rows differ only in quoting and line ends, so they count as the same row and are
    // written once. The second file also has a blank line and no final line break. The result has
    // CRLF throughout and quotes only the cell with a comma.
    Put("text/a.csv", kTextHeader + "\nOK,k,\"Yes, go\",s,t\n");
    Put("text/b.csv", kTextHeader + "\r\nOK,\"k\",\"Yes, go\",s,t\r\n\r\nNO,k,No,s,t");
    Bake();
    EXPECT_EQ(Resources::ReadFile("data/StringTable.csv"),
              kTextHeader + "\r\nOK,k,\"Yes, go\",s,t\r\nNO,k,No,s,t\r\n");

    for (const char* row : {"\nOK,k,Fine,s,t", "\nHI,k,Hi, you,s,t"}) {
        Put("text/c.csv", kTextHeader + row);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<BakeError>(HasSubstr("c.csv:2")));
    }
}

TEST_F(BakeTest, SpritesTakeTheirPalettesIncludesAndAttributes) {
    PutSvg("art/_shapes", "",
           R"svg(<rect id="dot" width="10" height="10" fill="var(--ink)" opacity="0.2"/>)svg");
    // One drawing yields two sprites, its name joined with each suffix: GemRed in the fire palette
    // and GemBlue in the default one.
    PutSvg("art/Ui/Gem", R"(viewBox="0 0 10 10" data-palettes="Red:fire Blue:default" data-border="2")",
           kSquare);
    // In a sheet each group becomes a sprite of its own below the sheet's name. The dot comes from
    // the included file and is moved by 20 to fall within its box.
    PutSvg("art/Ui/Set", R"(viewBox="0 0 30 10" data-sheet="true" data-include="_shapes")",
           R"(<g id="Dot" data-box="20 0 10 10"><use href="#dot" x="20"/></g>
              <g id="Tile" data-tile="true"><rect width="30" height="10"/></g>)");
    Bake();

    EXPECT_THAT(CentreOf("Ui/GemRed"), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(CentreOf("Ui/GemBlue"), ElementsAre(0, 0, 255, 255));
    // The ink of the default palette is pure green, and an opacity of 0.2 gives an alpha of 0.2 *
    // 255 = 51. The green channel stays at 255, so the colour is not multiplied by the alpha.
    EXPECT_THAT(CentreOf("Ui/Set/Dot"), ElementsAre(0, 255, 0, 51));
    const auto gem = Resources::Load<Sprite>("Ui/GemRed");
    EXPECT_EQ(gem->border.right, 2);
    // Ordinary sprites share an atlas page. The tile below has a texture that repeats, 90 pixels
    // wide for 30 units, so three pixels to the unit.
    EXPECT_EQ(gem->texture, Resources::Load<Sprite>("Ui/Set/Dot")->texture);
    const auto tile = Resources::Load<Sprite>("Ui/Set/Tile");
    EXPECT_TRUE(tile->texture->Repeats());
    EXPECT_EQ(tile->texture->Width(), 90);
}

TEST_F(BakeTest, RedoesOnlyThePageGroupsThatChangedAndSpillsOntoMorePages) {
    const std::string large = R"(viewBox="0 0 10 10" data-resolution="110" data-atlas="large")";
    PutSvg("art/A", large, kSquare);
    PutSvg("art/B", large, kSquare);
    PutSvg("art/C", R"(viewBox="0 0 10 10")", kSquare);
    Bake();
    // Two drawings of this size do not fit on one page, so the group needs a second.
    EXPECT_NE(Resources::Load<Sprite>("A")->texture, Resources::Load<Sprite>("B")->texture);
    EXPECT_EQ(Bake(), 0);

    // Planted text stands in for a page of the large group. Only C changes next, so a count of 1
    // shows that its own page was written and the large group was left alone.
    _folder.Write("baked/atlas/sprites/large-0.png", "not baked again");
    PutSvg("art/C", R"(viewBox="0 0 10 10" data-palette="fire")", kSquare);
    EXPECT_EQ(Bake(), 1);
    EXPECT_THAT(CentreOf("C"), ElementsAre(255, 0, 0, 255));

    // Without B its group has changed, so A is drawn again over the planted text and the second
    // page, no longer needed, is removed.
    std::filesystem::remove(_folder / "source/art/B.svg");
    Bake();
    EXPECT_FALSE(Resources::HasFile("atlas/sprites/large-1.png"));
    EXPECT_THAT(CentreOf("A"), ElementsAre(0, 0, 255, 255));
}

TEST_F(BakeTest, AFigureKeepsOfItsRigWhatItsPartsUse) {
    // The key "neck head" gives the same turn to both bones. Idle lasts until the tail's key at 2
    // s, although the rig has no such bone.
    Put("skeletons/rigs/base.json", R"({"bones": {"body": "root", "neck": "body", "head": "neck"},
        "mix": [["Idle", "Run", 0.25], ["Idle", "Swim", 1]],
        "animations": {"Idle": {"bones": {"neck head": {"rotate": [[0, 0], [1, 90]]}, "tail": {"rotate": [[2, 0]]}}}}})");
    Put("skeletons/rigs/quick.json",
        R"({"base": "base", "animations": {"Run": {"base": "Idle", "speed": 2}}})");
    // The imp draws no neck, and its horn is for water alone. Figure 7 uses the fire palette,
    // which leaves body and head, hence the two slots below.
    PutSvg("skeletons/imp", R"(viewBox="-20 -40 40 40" data-rig="quick" data-icon="-5 -10 10 10")",
           R"(<g id="body" data-pivot="0 -5"><rect class="main" x="-5" y="-10" width="10" height="10"/></g>
              <g id="head" data-pivot="0 -10"><rect x="-5" y="-30" width="10" height="20"/></g>
              <g id="horn" data-only="water"><rect y="-40" width="5" height="5"/></g>)");
    Put("skeletons/all.figures.json", R"({"defaults": {"path": "Figure/{id}", "icon": "Icon/{id}"},
                                          "figures": [{"svg": "imp", "ids": {"7": "fire"}}]})");
    Bake();
    EXPECT_THAT(CentreOf("Icon/7"), ElementsAre(255, 0, 0, 255));

    const auto asset = Resources::Load<SkeletonDataAsset>("Figure/7");
    EXPECT_TRUE(asset->skeletonJSON->text.starts_with("SKEL"));
    // Idle also mixes into Swim, but no animation of that name exists, so that pair is dropped.
    EXPECT_THAT(asset->toAnimation, ElementsAre("Run"));
    Skeleton skeleton(asset->GetSkeletonData(false));
    ASSERT_EQ(skeleton.slots.size(), 2);
    const auto run = skeleton.Data()->FindAnimation("Run");
    // Run is Idle at double speed: 2 s / 2 = 1 s. Half a second into Run is therefore 1 s into
    // Idle, where the head has turned by 90 degrees.
    EXPECT_EQ(run->duration, 1);

    // The head turns a quarter about its own joint, and no more for the neck that the imp lacks.
    run->Apply(skeleton, 0.5f, false);
    skeleton.UpdateWorldTransform();
    QuadCorners corners;
    skeleton.ComputeQuad(skeleton.slots[1], corners);
    // With y upwards the head's joint is at (0, 10) and its upper right corner at (5, 30). The
    // quad reaches half a unit further, to (5.5, 30.5), which is (5.5, 20.5) from the joint. A
    // quarter turn makes that (-20.5, 5.5), so the corner lands at (-20.5, 15.5).
    EXPECT_LT(Distance(CornerOf(corners, kUpperRight), Vector2(-20.5f, 15.5f)), 0.01f);
}

TEST_F(BakeTest, ABakedSkeletonIsRefusedAfterAnyCutOrChangedByte) {
    PutSvg("skeletons/box", R"(viewBox="0 0 10 10")", R"(<g id="body">)" + kSquare + "</g>");
    Put("skeletons/all.figures.json",
        R"({"figures": [{"svg": "box", "path": "Box", "ids": {"1": "fire"}}]})");
    Bake();
    const auto asset = Resources::Load<SkeletonDataAsset>("Box");
    const std::string whole = asset->skeletonJSON->text;
    // The reset drops the skeleton already built, so the given bytes are really parsed.
    const auto reads = [&](const std::string& bytes) {
        asset->Reset();
        asset->skeletonJSON->text = bytes;
        return asset->GetSkeletonData(true) != nullptr;
    };
    // The unaltered bytes must load through the same helper, or the refusals below would prove
    // nothing.
    ASSERT_TRUE(reads(whole));
    // Each position is tried twice: cut off before it, starting with no bytes at all, and with its
    // lowest bit flipped, which always gives a different byte.
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string altered = whole;
        altered[i] ^= 1;
        EXPECT_FALSE(reads(whole.substr(0, i))) << i;
        EXPECT_FALSE(reads(altered)) << i;
    }
}

TEST_F(BakeTest, DrawsTheDesktopIconInItsPaletteAtEachSizeAndAsADrawingThatStandsAlone) {
    PutSvg("art/App/Icon", R"(viewBox="0 0 10 10" data-palette="fire")", kSquare);
    Workspace icons(_folder / "source", _folder / "icons");
    const int sizes[] = {16, 48};
    BakeDesktopIcons(icons, "App/Icon", "game", sizes);

    // The centre pixel has to be the fire palette's red, so an icon of the right size but with the
    // wrong colours fails too.
    for (const int size : sizes) {
        const auto picture = Bitmap::Decode(
            ContentsOfFile(_folder / fmt::format("icons/hicolor/{0}x{0}/apps/game.png", size)));
        ASSERT_TRUE(picture) << size;
        EXPECT_EQ(picture->width, size);
        EXPECT_EQ(picture->height, size);
        EXPECT_THAT(std::vector(picture->At(size / 2, size / 2), picture->At(size / 2, size / 2) + 4),
                    ElementsAre(255, 0, 0, 255));
    }
    // The scalable icon is read by programs that know nothing of palettes, so its colours must be
    // written into the drawing and no style mark may remain.
    const std::string drawing = ContentsOfFile(_folder / "icons/hicolor/scalable/apps/game.svg");
    EXPECT_THAT(drawing, HasSubstr("#ff0000"));
    EXPECT_THAT(drawing, testing::Not(HasSubstr(SvgSource::kStyleMark)));

    PutSvg("art/App/Icon", R"(viewBox="0 0 20 10")", kSquare);
    Workspace again(_folder / "source", _folder / "icons");
    EXPECT_THAT([&] { BakeDesktopIcons(again, "App/Icon", "game", sizes); },
                ThrowsMessage<BakeError>(HasSubstr("square")));
}

TEST_F(BakeTest, NeverClearsAFolderOfSources) {
    PutSvg("art/Box", R"(viewBox="0 0 10 10")", kSquare);
    // The folders are swapped on purpose: the output would be the folder that holds the drawings.
    // The usual order must be accepted even when the output already has files from a bake.
    EXPECT_THROW(Workspace(_folder / "baked", _folder / "source").RequireSafeOutput(), BakeError);
    Bake();
    EXPECT_NO_THROW(Workspace(_folder / "source", _folder / "baked").RequireSafeOutput());
}

TEST_F(BakeTest, AFaultyDrawingIsNamed) {
    // In order: a tag left open, no viewBox, an unknown palette, an include that does not exist,
    // an unknown colour and a drawing that is too large. Each case overwrites the same file, so
    // one fault is present at a time.
    const std::pair<const char*, const char*> cases[] = {
        {R"(viewBox="0 0 9 9")", "<g>"},
        {"", "<g/>"},
        {R"(viewBox="0 0 9 9" data-palette="plaid")", "<g/>"},
        {R"(viewBox="0 0 9 9" data-include="_nothing")", "<g/>"},
        {R"(viewBox="0 0 9 9")", R"svg(<g fill="var(--mauve)"/>)svg"},
        {R"(viewBox="0 0 900 900")", "<g/>"},
    };
    for (const auto& [attributes, body] : cases) {
        PutSvg("art/Bad", attributes, body);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<BakeError>(HasSubstr("Bad.svg"))) << attributes << body;
    }
}

} // namespace
} // namespace halvek
