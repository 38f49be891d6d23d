#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "support/draw_list_room.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>

namespace halvek {
namespace {

class TrailRendererTest : public EngineTest {
protected:
    static std::vector<Vector3> Corners(TrailRenderer& trail, const View& view) {
        DrawList list;
        list.BeginView(view);
        trail.Draw(list);
        std::vector<Vector3> corners;
        for (const Vertex& vertex : list.Vertices()) corners.push_back(vertex.position);
        return corners;
    }
};

TEST_F(TrailRendererTest, ATrailDrawnEveryFrameEndsAsOneDrawnOnlyAtTheEnd) {
    // Steps shorter than the distance between points replace the head, and the tail slides as time passes.
    constexpr std::string_view kTrail = R"({"TrailRenderer": {"time": 0.6, "startWidth": 4}})";
    const auto watched = Build(kTrail)->GetComponent<TrailRenderer>();
    const auto unseen = Build(kTrail)->GetComponent<TrailRenderer>();
    View view;
    Vector3 place;
    for (int frame = 0; frame < 40; ++frame) {
        place.x += frame % 3 == 0 ? 2.5f : 0.3f;
        place.y = 0.2f * std::sin(static_cast<float>(frame) * 0.9f);
        watched->transform().SetPosition(place);
        unseen->transform().SetPosition(place);
        RunFrames();
        // The camera turns while most of the trail is still there.
        if (frame == 36) view.forward = Normalized(Vector3(0.3f, 0.2f, 1.0f));
        Corners(*watched, view);
    }
    const std::vector<Vector3> corners = Corners(*watched, view);
    EXPECT_GE(corners.size(), 8u);
    EXPECT_EQ(corners, Corners(*unseen, view));
}

// The points that outlive the trail's time stay in their order, and the tail lies on the stretch that
// crosses that time, as far along it as the time is.
TEST_F(TrailRendererTest, ATrailKeepsItsNewestPointsAndSlidesItsTailAlongTheExpiringStretch) {
    const auto trail =
        Build(R"({"TrailRenderer": {"time": 0.05, "startWidth": 2}})")->GetComponent<TrailRenderer>();
    for (int frame = 1; frame <= 6; ++frame) {
        trail->transform().SetPosition({10.0f * static_cast<float>(frame), 0, 0});
        RunFrames();
    }
    // Frames are 0.02 s apart: the points of the last three frames stay, and the tail lies halfway to the
    // one before them.
    const std::vector<Vector3> corners = Corners(*trail, {});
    ASSERT_EQ(corners.size(), 12u);
    const float expected[] = {35, 40, 50, 60};
    for (std::size_t point = 0; point < 4; ++point) {
        const std::size_t lower = point < 3 ? point * 4 : point * 4 - 1;
        const std::size_t upper = point < 3 ? point * 4 + 1 : point * 4 - 2;
        EXPECT_NEAR((corners[lower].x + corners[upper].x) / 2, expected[point], 1e-3f) << point;
    }
}

// A camera turned from 0 to -0 can turn the sign of a zero in a corner, which the sides known must follow.
TEST_F(TrailRendererTest, ACameraThatOnlyTurnsTheSignOfAZeroIsSeenAnew) {
    constexpr std::string_view kTrail = R"({"TrailRenderer": {"time": 5, "startWidth": 2}})";
    const auto watched = Build(kTrail)->GetComponent<TrailRenderer>();
    const auto unseen = Build(kTrail)->GetComponent<TrailRenderer>();
    for (const Vector3& place : {Vector3(0, 0, -0.0f), Vector3(3, 4, -0.0f), Vector3(6, 9, -0.0f)}) {
        watched->transform().SetPosition(place);
        unseen->transform().SetPosition(place);
        RunFrames();
    }
    View view;
    view.forward = {0, 0, 1};
    Corners(*watched, view);
    view.forward = {-0.0f, 0, 1};
    const auto bits = [](const std::vector<Vector3>& corners) {
        std::vector<std::uint32_t> bits;
        for (const Vector3& corner : corners) {
            for (int i = 0; i < 3; ++i) bits.push_back(std::bit_cast<std::uint32_t>(corner[i]));
        }
        return bits;
    };
    const std::vector<Vector3> corners = Corners(*watched, view);
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(bits(corners), bits(Corners(*unseen, view)));
}

// Each edge of the trail lies across its point, as wide as the trail is there, and reaches along the picture
// from its left at the oldest point to its right at the newest, the plain texture's without one.
TEST_F(TrailRendererTest, EachEdgeLiesAcrossItsPointAndAlongThePicture) {
    PutTestFigure("Figure");
    Resources::Put("atlas/index.atlas", std::string(kTestAtlas));
    const Vector3 places[] = {{0, 0, 5}, {3, 4, 10}, {6, 9, 20}};
    for (const std::string picture : {"", "b"}) {
        const auto trail =
            Build(R"({"TrailRenderer": {"time": 5, "startWidth": 2, "endWidth": 2)" +
                  (picture.empty() ? std::string() : R"(, "sprite": ")" + picture + "\"") + "}}")
                ->GetComponent<TrailRenderer>();
        for (const Vector3& place : places) {
            trail->transform().SetPosition(place);
            RunFrames();
        }
        const std::shared_ptr<Sprite> sprite = picture.empty() ? nullptr : Resources::Load<Sprite>(picture);
        const UvRect uv = sprite ? sprite->uv : UvRect{};
        const Texture* texture = sprite ? sprite->texture.get() : Texture::White().get();
        DrawList list;
        list.BeginView({});
        trail->Draw(list);
        const std::span<const Vertex> vertices = list.Vertices();
        ASSERT_EQ(vertices.size(), 8u) << picture;
        // Each quad runs from the lower and upper corners of one point to the upper and lower of the next.
        for (std::size_t quad = 0; quad < 2; ++quad) {
            for (const auto& [lower, upper, point] : {std::tuple{quad * 4, quad * 4 + 1, quad},
                                                      std::tuple{quad * 4 + 3, quad * 4 + 2, quad + 1}}) {
                const Vector3 middle = (vertices[lower].position + vertices[upper].position) / 2.0f;
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_NEAR(middle[axis], places[point][axis], 1e-4f) << picture << quad << axis;
                }
                EXPECT_NEAR(Distance(vertices[lower].position, vertices[upper].position), 2, 1e-4f);
                EXPECT_EQ(vertices[lower].uv.y, uv.bottom) << picture << quad;
                EXPECT_EQ(vertices[upper].uv.y, uv.top) << picture << quad;
                EXPECT_EQ(vertices[lower].uv.x, vertices[upper].uv.x) << picture << quad;
            }
        }
        EXPECT_NEAR(vertices[0].uv.x, uv.left, 1e-6f) << picture;
        EXPECT_EQ(vertices[6].uv.x, uv.right) << picture;
        for (const Vertex& vertex : vertices) {
            EXPECT_EQ(list.Batches()[0].textures[vertex.textureSlot], texture) << picture;
        }
    }
}

// The quads are written over the room of an earlier frame, whose vertices held other values in every member:
// none of them may show.
TEST_F(TrailRendererTest, QuadsWrittenOverAnEarlierFrameLeaveNothingOfIt) {
    const auto trail =
        Build(R"({"TrailRenderer": {"time": 5, "startWidth": 2}})")->GetComponent<TrailRenderer>();
    for (const Vector3& place : {Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(6, 9, 1)}) {
        trail->transform().SetPosition(place);
        RunFrames();
    }
    const DrawnOverJunk drawn = DrawOverJunk(4, nullptr, [&](DrawList& list) { trail->Draw(list); });
    ASSERT_EQ(drawn.freshBytes.size(), 8 * sizeof(Vertex));
    EXPECT_EQ(drawn.reusedBytes, drawn.freshBytes);
}

} // namespace
} // namespace halvek
