/*
 * Draws small scenes with an offscreen device and checks single pixels of the captured picture.
 * The fixture's camera maps one world unit to one pixel, so tests place squares and cards by
 * coordinates and read them back with At. Capture has to be called after every change, since At
 * looks at the last picture taken. The tests cover shaders and blending, draw order, cameras,
 * textures, clips, text and trails.
 */
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "platform/graphics/offscreen_device.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace halvek {
namespace {

using Rgb = std::array<int, 3>;

// Each channel may be off by 2, which leaves room for rounding in blending.
MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

std::shared_ptr<Texture> PlainTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return std::make_shared<Texture>(Bitmap{1, 1, {r, g, b, a}});
}

/// Paints the screen white inside two overlapping clip rectangles, then a mark outside them.
class ClippedPainter : public Renderer {
public:
    void Draw(DrawList& list) override {
        list.PushClip({-50, -50, 0}, {20, 20, 0});
        // Its corners are given the other way round. The overlap with the first rectangle runs
        // from -20 to 20 on both axes.
        list.PushClip({50, 50, 0}, {-20, -20, 0});
        list.AddRect(*Texture::White(), Matrix4(1.0f), {-200, -200, 400, 400}, {},
                     VertexColor(Color::White()));
        list.PopClip();
        list.PopClip();
        // Shows up only if both clips were really taken off again.
        list.AddRect(*Texture::White(), Matrix4(1.0f), {100, 100, 10, 10}, {}, VertexColor(Color::White()));
    }
};

} // namespace

/// A camera over black that sees one world unit to a pixel, with the origin in the middle of the screen.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Service<GraphicsDevice>::Set(std::make_shared<OffscreenDevice>());
        // The orthographic size is half the visible height: 320 gives 640 units, one to a pixel on
        // a canvas 640 high.
        Build(R"({"position": [0, 0, -100],
                  "Camera": {"orthographic": true, "orthographicSize": 320, "background": "#000000"}})");
    }

    ~DrawingTest() override {
        Service<GraphicsDevice>::Set(nullptr);
        // Puts back the window size, which a test may have changed for the whole process.
        Screen::FitWindow(Screen::kCanvasWidth, Screen::kCanvasHeight);
    }

    static Ref<SpriteRenderer> Square(Vector3 position, std::shared_ptr<Texture> texture) {
        const Ref<SpriteRenderer> square = Spawn<SpriteRenderer>();
        square->SetSprite(Sprite::FromTexture(std::move(texture)));
        // Reaches 10 pixels to either side of its position, so squares placed 25 or 40 apart do
        // not touch.
        square->SetSize(Vector2(20));
        square->transform().SetPosition(position);
        return square;
    }

    static Ref<MeshRenderer> Card(Vector3 position, std::string_view shader,
                                  std::string_view color = "#ffffff") {
        const Ref<Object> card = Build(fmt::format(
            R"({{"MeshRenderer": {{"mesh": {{"cards": [{{"size": [20, 20], "color": "{}"}}]}},
                                  "material": {{"shader": "{}"}}}}}})",
            color, shader));
        card->transform().SetPosition(position);
        return card->GetComponent<MeshRenderer>();
    }

    /// By way of a PNG file, as every picture that leaves the game.
    void Capture() { _picture = *Bitmap::Decode(Screen::Capture()->EncodePng()); }

    Rgb At(int x, int y = 0) const {
        // Picture rows run downwards while y runs upwards. In a picture 640 high, y = 0 is row
        // 319, just above the middle, and y = -1 is row 320, just below it.
        const std::uint8_t* pixel = _picture.At(_picture.width / 2 + x, _picture.height / 2 - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Bitmap _picture;
};

TEST_F(DrawingTest, ColourMultipliesTintBlendsAndLightAddsInOneDrawCall) {
    // Channel by channel: 200 * 0.5 = 100, 100 * 1 = 100 and 40 * 0 = 0.
    Square({-120, 0, 0}, PlainTexture(200, 100, 40))->SetColor({0.5f, 1, 0});
    // Alpha 128 over black keeps about half, so (200, 100, 40) becomes (100, 50, 20).
    Square({-80, 0, 0}, PlainTexture(200, 100, 40, 128));

    const Ref<MeshRenderer> tinted = Card({-40, 0, 0}, "Skeleton/TintWeight");
    tinted->material()->mainTexture = PlainTexture(0, 200, 100);
    // The 128 weighs the tint at about half: the texture's green falls from 200 to 100, while red
    // rises from 0 to 128.
    tinted->mesh()->colors.assign(4, {0xF3, 0, 128, 255});

    Card({0, 0, 1}, "Unlit/VertexColor", "#404040");
    // Lies in front of the grey card and adds its red at half strength: 64 + 128 = 192, with green
    // and blue left at 64.
    Card({0, 0, 0}, "Unlit/Additive", "#ff000080");

    // The same white card at three depths: in full colour at 200, half faded at 237.5 and gone at
    // 400.
    Card({40, 0, 200}, "Stage/FarBlendVertexColor");
    Card({80, 0, 237.5f}, "Stage/FarBlendVertexColor");
    Card({120, 0, 400}, "Stage/FarBlendVertexColor");

    Capture();
    EXPECT_THAT(At(-120), IsColor(100, 100, 0));
    EXPECT_THAT(At(-80), IsColor(100, 50, 20));
    EXPECT_THAT(At(-40), IsColor(128, 100, 75));
    EXPECT_THAT(At(0), IsColor(192, 64, 64));
    EXPECT_THAT(At(40), IsColor(255, 255, 255));
    EXPECT_THAT(At(80), IsColor(128, 128, 128));
    EXPECT_THAT(At(120), IsColor(0, 0, 0));
    // The different shaders and blends must still fit into a single batch.
    EXPECT_EQ(ScenePainter().Paint().Batches().size(), 1u);
}

TEST_F(DrawingTest, LayerBeatsSortingOrderWhichBeatsDepth) {
    // Nearer to the camera than the green one at 9, so with equal layer and order the red one
    // covers it.
    const Ref<SpriteRenderer> red = Square({0, 0, 5}, PlainTexture(255, 0, 0));
    const Ref<SpriteRenderer> green = Square({0, 0, 9}, PlainTexture(0, 255, 0));
    Capture();
    EXPECT_THAT(At(0), IsColor(255, 0, 0));

    green->SetSortingOrder(1);
    Capture();
    EXPECT_THAT(At(0), IsColor(0, 255, 0));

    // The green square still has the higher sorting order, so only the layer can bring red back to
    // the front.
    red->object().SetLayer(RenderLayer::Near);
    Capture();
    EXPECT_THAT(At(0), IsColor(255, 0, 0));

    // One is switched off as a component and the other as an object, and neither may be drawn.
    red->SetEnabled(false);
    green->object().SetActive(false);
    Capture();
    EXPECT_THAT(At(0), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, ASecondCameraPaintsOnlyItsLayersAndItsViewport) {
    Square({0, 0, 0}, PlainTexture(255, 0, 0))->object().SetLayer(RenderLayer::UI);
    Square({40, 0, 0}, PlainTexture(0, 255, 0));
    // The viewport is the upper half, 320 pixels high, and the size of 160 shows 320 units, so the
    // scale stays one to one. The world's origin lands at y = 160. With depth 1 it paints over the
    // first camera.
    Build(R"({"position": [0, 0, -100], "Camera": {"orthographic": true, "orthographicSize": 160, "depth": 1,
              "viewport": [0, 0.5, 1, 0.5], "layers": ["UI"], "background": "#0000ff"}})");
    Capture();
    EXPECT_THAT(At(0, 160), IsColor(255, 0, 0));
    EXPECT_THAT(At(40, 160), IsColor(0, 0, 255));
    // The lowest row of the upper viewport, where the blue background hides the green square. One
    // row further down belongs to the first camera.
    EXPECT_THAT(At(40, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(40, -1), IsColor(0, 255, 0));
}

// Prepared first, as the title prepares its pages, which readies every program on the way.
TEST_F(DrawingTest, MoreTexturesThanOneCallTakesAllKeepTheirColour) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 12; ++i) {
        // Red rises by 20 from one texture to the next, far more than IsColor forgives, so a
        // square drawn with its neighbour's texture is noticed.
        textures.push_back(PlainTexture(20 * i, 255, 0));
        Square({i * 25 - 150, 0, 0}, textures.back());
    }
    for (const auto batches : {GlDevice::Batches::Whole, GlDevice::Batches::SplitOnSoftware}) {
        for (const bool prepared : {false, true}) {
            // Set before it starts, so that the last one's context is gone by then.
            const auto device = std::make_shared<OffscreenDevice>(batches);
            Service<GraphicsDevice>::Set(device);
            if (prepared)
                std::ranges::for_each(textures, [&](const auto& texture) { device->Prepare(*texture); });
            Capture();
            for (int i = 0; i < 12; ++i) EXPECT_THAT(At(i * 25 - 150), IsColor(20 * i, 255, 0));
        }
    }
}

// Drawn so small that the smallest halving is sampled: a level missing from the texture would draw black.
TEST_F(DrawingTest, ATextureDrawnFarBelowItsSizeKeepsItsColour) {
    const auto solid = [](int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i) bitmap.pixels.insert(bitmap.pixels.end(), {r, g, b, 255});
        return std::make_shared<Texture>(std::move(bitmap));
    };
    // The sides are neither equal nor powers of two, so they halve unevenly: 13 by 6, 6 by 3, 3 by
    // 1, 1 by 1.
    const std::shared_ptr<Texture> tiling = solid(13, 6, 0, 90, 250);
    tiling->SetRepeats(true);
    Square({-40, 0, 0}, solid(64, 64, 250, 120, 0))->SetSize(Vector2(3));
    Square({40, 0, 0}, tiling)->SetSize(Vector2(3));
    Capture();
    EXPECT_THAT(At(-40), IsColor(250, 120, 0));
    EXPECT_THAT(At(40), IsColor(0, 90, 250));
}

TEST_F(DrawingTest, NestedClipsCutToTheirOverlap) {
    Spawn<ClippedPainter>();
    Capture();
    // Pixels -20 and 19 are the first and last within the overlap, and 105 lies in the mark drawn
    // after the clips were removed.
    for (const int inside : {-20, 19, 105}) EXPECT_THAT(At(inside, inside), IsColor(255, 255, 255));
    for (const int outside : {-21, 20}) {
        EXPECT_THAT(At(outside, 0), IsColor(0, 0, 0));
        EXPECT_THAT(At(0, outside), IsColor(0, 0, 0));
    }
}

TEST_F(DrawingTest, TextHasCrispEdgesAndItsOutlineAtAnyWindowSize) {
    // The position is off the pixel grid on purpose, so edges that were not aligned to whole
    // pixels would come out blurred.
    Build(R"({"position": [0.3, 0.4, 0], "TextMesh": {"text": "■", "style": {"size": 40},
              "paint": {"outlineWidth": 4, "outlineColor": "#ff0000"}}})");
    for (const int scale : {1, 3}) {
        Screen::FitWindow(360 * scale, 640 * scale);
        Capture();
        int outline = 0;
        int blurred = 0;
        // Walks up from the middle of the glyph, through white, then the red outline, then the
        // black background.
        for (int y = 0; y < 40 * scale; ++y) {
            const auto [red, green, blue] = At(0, y);
            outline += red == 255 && green == 0;
            // Counts pixels with a channel that is neither 0 nor 255. Two are allowed, one at each
            // edge of the outline.
            blurred += red % 255 != 0 || green % 255 != 0;
        }
        EXPECT_THAT(At(0), IsColor(255, 255, 255));
        EXPECT_NEAR(outline, 4 * scale, 1);
        EXPECT_LE(blurred, 2);
    }
}

// The device fetches only the blocks written since its copy, unless there were too many to keep.
TEST_F(DrawingTest, BlocksWrittenIntoADrawnTextureShowBesideWhatWasThere) {
    constexpr int kSide = 64;
    const auto page = std::make_shared<Texture>(kSide, kSide, "Page");
    const std::vector<std::uint8_t> white(kSide * kSide, 255);
    // Fills only the left half. The right half stays empty and shows black.
    page->Write(0, 0, kSide / 2, kSide, white.data(), kSide);
    Square({0, 0, 0}, page)->SetSize(Vector2(40));
    Capture();
    EXPECT_THAT(At(-10, -10), IsColor(255, 255, 255));
    EXPECT_THAT(At(10, 10), IsColor(0, 0, 0));
    EXPECT_THAT(At(10, -10), IsColor(0, 0, 0));

    for (const int writes : {1, 100}) {
        // The first round fills one quarter on the right, the second the other. In the second, 99
        // more writes of the left half follow, so that the blocks become too many to keep.
        const int row = writes == 1 ? 0 : kSide / 2;
        page->Write(kSide / 2, row, kSide / 2, kSide / 2, white.data(), kSide);
        for (int i = 1; i < writes; ++i) page->Write(0, 0, kSide / 2, kSide, white.data(), kSide);
        Capture();
        int whiteOnTheRight = 0;
        for (const int y : {-10, 10}) whiteOnTheRight += At(10, y)[0] == 255;
        // Two in the second round means that the quarter from the first round survived too.
        // Counting them avoids depending on which of them is on top.
        EXPECT_EQ(whiteOnTheRight, writes == 1 ? 1 : 2) << writes;
        EXPECT_THAT(At(-10, -10), IsColor(255, 255, 255));
        EXPECT_THAT(At(-10, 10), IsColor(255, 255, 255));
    }
}

TEST_F(DrawingTest, ATrailCoversItsLastMomentsAndIsGoneAfterPooling) {
    const Ref<Object> bullet =
        Build(R"({"TrailRenderer": {"time": 0.1, "startWidth": 8, "endWidth": 8, "endColor": "#ffffff"}})");
    // One step of 10 units per frame. At fifty frames a second the trail's 0.1 seconds cover the
    // last 5 steps, from 50 to 100: white at 55, black at 45.
    for (int x = -100; x <= 100; x += 10) {
        bullet->transform().SetPosition({x, 0, 0});
        RunFrames();
    }
    Capture();
    // A width of 8 reaches 4 to either side, so y = 3 is inside and y = 5 outside.
    EXPECT_THAT(At(55, 3), IsColor(255, 255, 255));
    EXPECT_THAT(At(55, 5), IsColor(0, 0, 0));
    EXPECT_THAT(At(45), IsColor(0, 0, 0));

    bullet->SetActive(false);
    // Reused at another place, as a pooled bullet is. Points kept from before would still paint
    // the stretch around 55.
    bullet->transform().SetPosition({0, 0, 0});
    bullet->SetActive(true);
    RunFrames();
    Capture();
    EXPECT_THAT(At(55), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, ADamagedImageIsReportedByName) {
    const std::string png = PlainTexture(1, 2, 3)->EncodePng();
    EXPECT_THAT([] { Texture::FromFile("not a picture", "pages/a.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pages/a.png")));
    // 45 bytes hold the PNG signature of 8 and the header chunk of 25, so the size is known while
    // the pixels are incomplete.
    EXPECT_FALSE(Texture::TryDecode(png.substr(0, 45)));

    // Unlike data that is no picture at all, a cut-off one does not throw here. It is reported
    // under its name by the time it has been drawn.
    Square({}, Texture::FromFile(png.substr(0, 45), "pages/b.png"));
    Capture();
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("pages/b.png")));
}

} // namespace halvek
