#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"
#include "support/canvas_test.h"

namespace halvek {
namespace {

class CanvasDrawingTest : public CanvasTest {
protected:
    /// The first corner of each quad, in the order they are painted.
    std::vector<Vertex> Quads() {
        const std::span<const Vertex> vertices = painter.Paint().Vertices();
        std::vector<Vertex> quads;
        for (std::size_t i = 0; i < vertices.size(); i += 4) quads.push_back(vertices[i]);
        return quads;
    }

    std::vector<int> Alphas() {
        std::vector<int> alphas;
        for (const Vertex& quad : Quads()) alphas.push_back(quad.color.a);
        return alphas;
    }

    ScenePainter painter;
};

TEST_F(CanvasDrawingTest, RenderersUnderACanvasDrawOnceInSiblingOrder) {
    Show(R"({"Back": {"RectTransform": {}, "ColorFill": {"color": "#010000"}},
             "Effect": {"position": [0, 0, -50], "SpriteRenderer": {"color": "#020000"}},
             "Front": {"RectTransform": {}, "ColorFill": {"color": "#030000"}}})");
    The<SpriteRenderer>("Effect").SetSprite(Sprite::FromTexture(Texture::White()));
    std::vector<int> reds;
    for (const Vertex& quad : Quads()) reds.push_back(quad.color.r);
    EXPECT_THAT(reds, testing::ElementsAre(1, 2, 3));
}

// An object notes the roles of only its first 31 components and asks the rest, so the widgets and renderers
// of one object must draw in component order on both sides of that line.
TEST_F(CanvasDrawingTest, AnObjectsWidgetsAndRenderersDrawInComponentOrder) {
    Show(R"({"Near": {"RectTransform": {}}, "Far": {"RectTransform": {}}})");
    const auto sprite = Sprite::FromTexture(Texture::White());
    const auto addPainters = [&](Object& object, float firstRed) {
        object.AddComponent<ColorFill>()->SetColor({firstRed / 255, 0, 0});
        for (const float red : {firstRed + 1, firstRed + 2}) {
            SpriteRenderer& renderer = *object.AddComponent<SpriteRenderer>();
            renderer.SetSprite(sprite);
            renderer.SetColor({red / 255, 0, 0});
        }
        object.AddComponent<ColorFill>()->SetColor({(firstRed + 3) / 255, 0, 0});
    };
    addPainters(At("Near"), 1);
    // The four land in the places either side of the line.
    for (int i = 0; i < 29; ++i) At("Far").AddComponent<CanvasScaler>();
    addPainters(At("Far"), 5);
    std::vector<int> reds;
    for (const Vertex& quad : Quads()) reds.push_back(quad.color.r);
    EXPECT_THAT(reds, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(CanvasDrawingTest, NineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    Show(R"({"Panel": {"RectTransform": {"width": 100, "height": 50}, "Image": {}}})");
    const auto sprite = std::make_shared<Sprite>(
        Sprite{.texture = Texture::White(), .size = {32, 32}, .border = {8, 8, 8, 8}});
    The<Image>("Panel").SetSprite(sprite);
    const auto cornerWidth = [&] { return (Quads().at(1).position.x - Quads().at(0).position.x) * 3.2f; };
    EXPECT_EQ(Quads().size(), 9u);
    EXPECT_NEAR(cornerWidth(), 8, 0.01);
    The<RectTransform>("Panel").SetSize({100, 8});
    EXPECT_NEAR(cornerWidth(), 4, 0.01);
}

// The walk hands each object's rectangle to its widgets; a child must not be given its parent's.
TEST_F(CanvasDrawingTest, EachObjectsWidgetsDrawInItsOwnRectangle) {
    Show(R"({"Outer": {"RectTransform": {"width": 100, "height": 50}, "ColorFill": {},
                       "children": {"Inner": {"RectTransform": {"width": 20, "height": 10}, "ColorFill": {}}}}})");
    const std::span<const Vertex> corners = painter.Paint().Vertices();
    ASSERT_EQ(corners.size(), 8u);
    const auto size = [&](std::size_t quad) {
        return Vector2(corners[quad * 4 + 2].position - corners[quad * 4].position);
    };
    EXPECT_NEAR(size(1).x / size(0).x, 0.2f, 1e-5f);
    EXPECT_NEAR(size(1).y / size(0).y, 0.2f, 1e-5f);
}

// A stretching child is sized from the rectangle the walk gives its parent, which must follow a resize, and
// stretches along each axis by that axis's extent.
TEST_F(CanvasDrawingTest, StretchingChildFollowsItsParentsRectangle) {
    Show(R"({"Outer": {"RectTransform": {"width": 100, "height": 50}, "ColorFill": {},
                       "children": {"Inner": {"RectTransform": {"left": 10, "right": 30, "bottom": 5, "top": 15},
                                              "ColorFill": {}}}}})");
    const auto sizeRatio = [&] {
        const std::span<const Vertex> corners = painter.Paint().Vertices();
        const auto size = [&](std::size_t quad) {
            return Vector2(corners[quad * 4 + 2].position - corners[quad * 4].position);
        };
        return size(1) / size(0);
    };
    EXPECT_NEAR(sizeRatio().x, 0.6f, 1e-5f);
    EXPECT_NEAR(sizeRatio().y, 0.6f, 1e-5f);
    The<RectTransform>("Outer").SetSize({200, 40});
    EXPECT_NEAR(sizeRatio().x, 0.8f, 1e-5f);
    EXPECT_NEAR(sizeRatio().y, 0.5f, 1e-5f);
}

// Each child is handed the tint and greyness of the objects above it, whether it is placed in its parent's
// rectangle or under a plain transform.
TEST_F(CanvasDrawingTest, ChildrenDrawWithTheTintAndGreynessOfTheObjectsAboveThem) {
    Show(R"({"Locked": {"RectTransform": {"width": 100, "height": 40}, "Button": {"interactable": false},
                        "children": {
                            "Placed": {"RectTransform": {}, "ColorFill": {"color": "#FF0000"}},
                            "Holder": {"children": {"Inner": {"RectTransform": {"width": 10, "height": 10},
                                                              "ColorFill": {"color": "#FF0000"}}}}}}})");
    // Red drained to its grey, 0.3, times the disabled tint.
    const Color disabled = ColorBlock().disabledColor;
    const Color32 expected = VertexColor(Color(0.3f * disabled.r, 0.3f * disabled.g, 0.3f * disabled.b));
    const std::vector<Vertex> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    for (const Vertex& quad : quads) {
        EXPECT_NEAR(quad.color.r, expected.r, 1);
        EXPECT_NEAR(quad.color.g, expected.g, 1);
        EXPECT_NEAR(quad.color.b, expected.b, 1);
        EXPECT_EQ(quad.color.a, expected.a);
    }
}

// A canvas fits itself to its camera as it draws, which moves a sprite on its own object before a camera
// draws that sprite after it: the sprite must be drawn where the fit has put it, as the canvas draws it.
TEST_F(CanvasDrawingTest, ASpriteOnTheCanvasFollowsTheFitThatTheCanvasMakesAsItDraws) {
    Show("{}");
    SpriteRenderer& sprite = *canvas->AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(Texture::White()));
    sprite.SetSize(Vector2(10, 10));
    sprite.SetSortingOrder(1);
    Object& eye = *canvas->parent()->Find("Eye");
    for (const Vector3& move : {Vector3(0.0f), Vector3(30.0f, -20.0f, 0.0f)}) {
        eye.transform().SetLocalPosition(eye.transform().localPosition() + move);
        // The canvas draws the sprite of its own object, and then the camera draws it again.
        const std::span<const Vertex> vertices = painter.Paint().Vertices();
        ASSERT_EQ(vertices.size(), 8u);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(vertices[4 + corner].position, vertices[corner].position)
                << move.x << ", corner " << corner;
    }
}

// A change of any transform makes every widget below it work its world placement out again.
TEST_F(CanvasDrawingTest, ACanvasThatFitsItsCameraIsLeftAloneUntilTheCameraChanges) {
    Show("{}");
    painter.Paint();
    const std::uint64_t fitted = Transform::ChangesSoFar();
    painter.Paint();
    EXPECT_EQ(Transform::ChangesSoFar(), fitted);

    Camera& eye = *canvas->parent()->Find("Eye")->GetComponent<Camera>();
    eye.orthographicSize *= 2.0f;
    const float scale = canvas->transform().worldScale().y;
    painter.Paint();
    EXPECT_FLOAT_EQ(canvas->transform().worldScale().y, 2.0f * scale);
}

// A row of a clipped list is passed over once it lies wholly outside the list, give or take its overhang.
TEST_F(CanvasDrawingTest, RowsScrolledOutOfAClippedListAreNotDrawn) {
    Show(R"({"List": {"RectTransform": {"width": 100, "height": 40}, "Clip": {}, "VerticalLayout": {},
                      "children": {"A": {"RectTransform": {"height": 30}, "ColorFill": {}},
                                   "B": {"RectTransform": {"height": 30}, "ColorFill": {}},
                                   "C": {"RectTransform": {"height": 30}, "ColorFill": {}},
                                   "D": {"RectTransform": {"height": 30}, "ColorFill": {}}}}})");
    EXPECT_EQ(Quads().size(), 2u);
}

// The walk passes over an idle child without fetching it and over the place that a child moved away leaves
// until the list is closed up, and draws the rest in their order.
TEST_F(CanvasDrawingTest, IdleChildrenAndThePlacesOfChildrenMovedAwayAreNotDrawn) {
    Show(R"({"Panel": {"RectTransform": {},
                       "children": {"A": {"RectTransform": {}, "ColorFill": {"color": "#010000"}},
                                    "B": {"RectTransform": {}, "ColorFill": {"color": "#020000"}},
                                    "C": {"RectTransform": {}, "ColorFill": {"color": "#030000"}},
                                    "D": {"RectTransform": {}, "ColorFill": {"color": "#040000"}}}}})");
    At("B").SetActive(false);
    At("C").SetParent(At("A"), Keep::Local);
    std::vector<int> reds;
    for (const Vertex& quad : Quads()) reds.push_back(quad.color.r);
    EXPECT_THAT(reds, testing::ElementsAre(1, 3, 4));
}

// A label reads its text only to lay it out: an empty one is laid out to nothing, also once it has drawn
// glyphs, and shows them again when given its text back.
TEST_F(CanvasDrawingTest, ALabelWithoutTextDrawsNothingUntilGivenSome) {
    Show(R"({"Text": {"RectTransform": {}, "Label": {}}})");
    EXPECT_TRUE(Quads().empty());
    Label& label = The<Label>("Text");
    label.SetText("12");
    const std::size_t drawn = Quads().size();
    EXPECT_GT(drawn, 0u);
    label.SetText("");
    EXPECT_TRUE(Quads().empty());
    label.SetText("12");
    EXPECT_EQ(Quads().size(), drawn);
}

TEST_F(CanvasDrawingTest, AnimatorFadesItsTreeInRealTimeAndRestarts) {
    Show(R"({"Fade": {"RectTransform": {}, "children": {"Black": {"RectTransform": {}, "ColorFill": {}}},
                      "Animator": {"states": {"Out": {"alpha": [[0, 1], [1, 0]], "linear": true}}}}})");
    Time::SetTimeScale(0.0f);
    The<Animator>("Fade").Play("Out");
    RunSeconds(2);
    EXPECT_TRUE(Quads().empty());
    The<Animator>("Fade").Play(Animator::StringToHash("Out"));
    RunSeconds(0.5);
    EXPECT_NEAR(Quads().at(0).color.a, 128, 2);

    The<Animator>("Fade").Play("Missing");
    EXPECT_EQ(Errors::Take().size(), 1u);
}

// Clones share their states, yet each plays its own, and one shown again plays its default state again.
TEST_F(CanvasDrawingTest, AnimatorClonesEachPlayTheirOwnState) {
    Show(R"({"Fade": {"RectTransform": {}, "ColorFill": {},
                      "Animator": {"defaultState": "Dim",
                                   "states": {"Dim": {"alpha": [[0, 0.2]]}, "Bright": {"alpha": [[0, 0.6]]}}}}})");
    const Ref<Object> clone = Instantiate(At("Fade"), canvas);
    clone->GetComponent<Animator>()->Play("Bright");
    EXPECT_THAT(Alphas(), testing::ElementsAre(51, 153));
    The<Animator>("Fade").Play("Bright");
    clone->SetActive(false);
    clone->SetActive(true);
    EXPECT_THAT(Alphas(), testing::ElementsAre(153, 51));
}

// States read over those of a playing animator replace them: it plays the new state of the same name, or
// rests when there is none.
TEST_F(CanvasDrawingTest, AnimatorPlaysTheStatesReadOverItsOwn) {
    Show(R"({"Fade": {"RectTransform": {}, "ColorFill": {},
                      "Animator": {"defaultState": "Dim", "states": {"Dim": {"alpha": [[0, 0.2]]}}}}})");
    Animator& animator = The<Animator>("Fade");
    JsonReader().Read(animator.AsValue(), Json::Parse(R"({"states": {"Dim": {"alpha": [[0, 0.6]]}}})"));
    EXPECT_THAT(Alphas(), testing::ElementsAre(153));
    JsonReader().Read(animator.AsValue(), Json::Parse(R"({"states": {"Other": {"alpha": [[0, 0.6]]}}})"));
    EXPECT_THAT(Alphas(), testing::ElementsAre(255));
    EXPECT_EQ(animator.currentState(), "");
}

// A read that clears the states and then fails on a later field leaves the animator without states, which it
// reports when asked to play one rather than failing.
TEST_F(CanvasDrawingTest, AnAnimatorLeftWithoutStatesByAFailedReadReportsTheStatesItLacks) {
    Show(R"({"Fade": {"RectTransform": {}, "ColorFill": {}, "Animator": {"states": null, "unknown": 0}}})");
    EXPECT_EQ(Errors::Take().size(), 1u);
    Animator& animator = The<Animator>("Fade");
    animator.Play("Dim");
    animator.Play(Animator::StringToHash("Dim"));
    EXPECT_EQ(Errors::Take().size(), 2u);
    EXPECT_THAT(Alphas(), testing::ElementsAre(255));
}

} // namespace
} // namespace halvek
