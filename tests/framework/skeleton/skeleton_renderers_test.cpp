/*
 * Checks that the two ways of drawing a skeleton, a mesh in the scene and a widget, show what the
 * skeleton's slots hold at the moment. Most tests start an animation, run frames and then read the
 * mesh, whose quads lie at fixed places: the slot at place n owns the four vertices from 4n on.
 * The body moves 100 units a second in "Move", so a position tells how much animation time has
 * passed. Other tests cover when a mesh is rebuilt and what a clone keeps when the asset both
 * share is reset.
 */
#include "engine/scene/transform.h"
#include "engine/widgets/widget_painter.h"
#include "framework/skeleton/fast_spine.h"
#include "framework/skeleton/skeleton_graphic.h"
#include "framework/skeleton/skeleton_types.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

namespace halvek {
namespace {

using testing::Each;
using testing::ElementsAre;

class FastSpineTest : public EngineTest {
protected:
    // The types have to be registered and the figure stored before the JSON below can name them.
    FastSpineTest() {
        RegisterSkeletonTypes();
        PutTestFigure("Figure");
        spine = Build(R"({"FastSpine": {"DataAsset": "Figure"}})")->GetComponent<FastSpine>();
    }

    Mesh& mesh() const { return *spine->GetComponent<MeshRenderer>()->mesh(); }
    float BodyX() const { return spine->Skeleton()->bones[1].x; }

    // Overwrites the last vertex and looks whether a rebuild has replaced it. The mesh must
    // already have vertices, and after a false result the mark is still in it.
    bool RebuildsWithin(double seconds) const {
        const Vector3 mark(12345);
        mesh().vertices.back() = mark;
        RunSeconds(seconds);
        return mesh().vertices.back() != mark;
    }

    Ref<FastSpine> spine;
};

TEST_F(FastSpineTest, BuildsAQuadForEachSlotWithItsTintPacked) {
    spine->SetColor({0xA7 / 255.0f, 0x33 / 255.0f, 0x5C / 255.0f, 1});
    spine->SetAlpha(0.5f);
    RunFrames();

    const std::span vertices(mesh().vertices);
    // Three slots take four vertices each. An empty slot keeps its four, all at zero, so that
    // those behind it do not shift.
    ASSERT_EQ(vertices.size(), 12);
    EXPECT_THAT(vertices.first(4), Each(Vector3())) << "the shield slot is empty";
    EXPECT_THAT(vertices.subspan(4, 4), ElementsAre(Vector3(-5, 20, -0.01f), Vector3(5, 20, -0.01f),
                                                    Vector3(-5, 40, -0.01f), Vector3(5, 40, -0.01f)));
    EXPECT_THAT(std::span(mesh().uvs).subspan(4, 4),
                ElementsAre(Vector2(0, 1), Vector2(0.5f, 1), Vector2(0, 0), Vector2(0.5f, 0)));
    // Each quad takes six indexes, so the second one begins at index 6 and refers to vertices 4 to
    // 7.
    EXPECT_THAT(std::span(mesh().triangles).subspan(6, 6), ElementsAre(4, 6, 5, 6, 7, 5));
    // The red byte 0xA5 has the upper half of 0xA7 followed by the upper half of 0x5C. An opacity
    // of 0.5 gives 127.5, which is cut to 127.
    EXPECT_EQ(mesh().colors[4], (Color32{0xA5, 0x33, 0xFF, 127}));
}

TEST_F(FastSpineTest, BoundsHoldTheOriginOnlyWhileTheRearmostSlotIsEmpty) {
    // The body begins at a height of 20, yet the box is 40 high, because the empty slot's vertices
    // at zero pull it down to the origin.
    EXPECT_EQ(spine->GetBounds().size, Vector3(20, 40, 0));
    spine->Skeleton()->SetSkin("ShieldOn");
    spine->Skeleton()->SetToSetupPose();
    EXPECT_EQ(spine->GetBounds().size, Vector3(60, 40, 0));
    // The box now spans -5 to 55 across and 20 to 60 upwards, so the origin lies outside it.
    EXPECT_EQ(spine->GetBounds().center, Vector3(25, 40, 0));
}

TEST_F(FastSpineTest, RunsThenHoldsThenRunsOn) {
    ASSERT_TRUE(spine->PlayAnimation("Move", true, 1, 0.1f, 0.21f, 2));
    // An unknown name is refused and leaves "Move" playing.
    EXPECT_FALSE(spine->PlayAnimation("Fly", true));
    EXPECT_NEAR(BodyX(), 10, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(BodyX(), 30, 0.01f);
    // Of the 2.22 seconds so far, 0.21 of running and 2 of holding leave 0.01, which moves the
    // body on by one unit.
    RunSeconds(0.22);
    EXPECT_NEAR(BodyX(), 31, 0.01f) << "only the part of the frame after the hold counts";
}

TEST_F(FastSpineTest, RebuildsOnlyWhenSomethingChanged) {
    spine->PlayAnimation("Move", false, 2);
    RunSeconds(0.6);
    // At double speed, 0.6 seconds go past the end of the animation. The body rests at 100, and
    // its left edge is 5 less.
    EXPECT_EQ(mesh().vertices[4].x, 95) << "the last pose stays";
    spine->SetAlpha(1);
    spine->SetColor(Color::Clear());
    // Neither the two setter calls nor the finished animation may cause a rebuild.
    EXPECT_FALSE(RebuildsWithin(0.1));
    spine->SetAlpha(0.9f);
    EXPECT_TRUE(RebuildsWithin(0.02));

    PutTestFigure("Sprite", R"({"bones": {"r": {}}, "slots": {"s": {"bone": "r", "attachment": "a"}},
        "skins": {"default": {"s": {"a": {}, "b": {}}}},
        "animations": {"Blink": {"duration": 2, "slots": {"s": {"attachment": [[0, "a"], [1, "b"]]}}}}})");
    spine->Load(Resources::Load<SkeletonDataAsset>("Sprite"));
    spine->PlayAnimation("Blink", true);
    RunFrames();
    EXPECT_EQ(mesh().triangles.size(), 6);
    // The attachment changes only at the one-second key. The 0.9 seconds stop short of it and the
    // next 0.2 cross it, so a playing animation alone is no reason to rebuild.
    EXPECT_FALSE(RebuildsWithin(0.9));
    EXPECT_TRUE(RebuildsWithin(0.2));
}

TEST_F(FastSpineTest, EachQuadIsTexturedWithWhatItsSlotShowsNow) {
    const auto expectTextures = [&](std::string_view when) {
        const halvek::Skeleton& skeleton = *spine->Skeleton();
        for (size_t place = 0; place < skeleton.drawOrder.size(); ++place) {
            const RegionAttachment* region = skeleton.SlotAt(place).Region();
            if (!region) continue;
            EXPECT_THAT(std::span(mesh().uvs).subspan(place * 4, 4),
                        ElementsAre(CornerOf(region->uvs, kBottomLeft), CornerOf(region->uvs, kBottomRight),
                                    CornerOf(region->uvs, kUpperLeft), CornerOf(region->uvs, kUpperRight)))
                << when << ", place " << place;
        }
    };
    // The dance swaps the face's attachment, hides it and sends it to the back, and loops.
    spine->PlayAnimation("Dance", true);
    for (int frame = 0; frame < 75; ++frame) {
        RunFrames();
        expectTextures("dancing");
    }
    spine->Skeleton()->SetSkin("ShieldOn");
    // This swap comes from outside any animation, and the texture coordinates have to follow it
    // too.
    spine->Skeleton()->SetAttachment(0, "a");
    RunFrames();
    expectTextures("in another skin");

    spine->Load(spine->DataAsset.Get());
    RunFrames();
    expectTextures("loaded again");
}

TEST_F(FastSpineTest, ACloneAnimatesOnAfterTheOriginalResetsTheirAsset) {
    const auto clone = Instantiate(spine->object())->GetComponent<FastSpine>();
    const auto asset = spine->DataAsset.Get();
    spine->Clear();
    EXPECT_EQ(spine->GetComponent<MeshRenderer>()->mesh(), nullptr);
    EXPECT_FALSE(spine->PlayAnimation("Move", true));

    spine = clone;
    // Clearing the original made the asset give out new data, while the clone still holds the old
    // data and can play on with it.
    EXPECT_NE(asset->GetSkeletonData(false), spine->Skeleton()->Data());
    spine->PlayAnimation("Move", true);
    RunSeconds(0.5);
    EXPECT_NEAR(mesh().vertices[4].x, 45, 0.01f);
}

TEST_F(FastSpineTest, TheWidgetDrawsWhatItMeasuresAndCanIgnoreAPause) {
    const auto graphic = Build(R"({"SkeletonGraphic": {"skeletonDataAsset": "Figure", "color": "#ff0000",
                                   "startingAnimation": "Move", "unscaledTime": true}})")
                             ->GetComponent<SkeletonGraphic>();
    // Scaled time stands still from here on, so only unscaled time can move the figure.
    Time::SetTimeScale(0);
    RunSeconds(0.5);
    // A repeated Initialize with false must not restart the animation, or the left edge would not
    // be at 45 below.
    graphic->Initialize(false);
    const Rect bounds = graphic->MeshBounds();
    EXPECT_NEAR(bounds.x, 45 * SkeletonGraphic::kUnitScale, 0.1f);
    EXPECT_NEAR(bounds.height, 20 * SkeletonGraphic::kUnitScale, 0.1f);

    DrawList list;
    list.BeginView({});
    WidgetPainter painter{list};
    graphic->Draw(painter);
    // Two quads are drawn. Unlike in the mesh, the empty slot takes no vertices here.
    ASSERT_EQ(list.Vertices().size(), 8);
    EXPECT_EQ(Vector2(list.Vertices()[0].position), bounds.min());
    EXPECT_EQ(list.Vertices()[0].color, (Color32{255, 0, 0, 255}));

    graphic->Clear();
    EXPECT_EQ(graphic->MeshBounds(), Rect());
}

} // namespace
} // namespace halvek
