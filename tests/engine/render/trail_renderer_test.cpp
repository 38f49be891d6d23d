#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "support/draw_list_room.h"
#include "support/engine_test.h"

#include <bit>
#include <cstdint>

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

// The quads are written over the room of an earlier frame, whose vertices held other values in every member:
// none of them may show.
TEST_F(TrailRendererTest, QuadsWrittenOverAnEarlierFrameLeaveNothingOfIt) {
    const auto trail =
        Build(R"({"TrailRenderer": {"time": 5, "startWidth": 2}})")->GetComponent<TrailRenderer>();
    for (const Vector3& place : {Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(6, 9, 1)}) {
        trail->transform().SetPosition(place);
        RunFrames();
    }
    const auto draw = [&](DrawList& list) {
        list.Reset({});
        list.BeginView({});
        trail->Draw(list);
        return VertexBytes(list);
    };
    DrawList fresh;
    DrawList reused;
    FillWithJunk(reused, 4);
    const std::vector<std::uint8_t> drawn = draw(fresh);
    ASSERT_EQ(drawn.size(), 8 * sizeof(Vertex));
    EXPECT_EQ(draw(reused), drawn);
}

} // namespace
} // namespace halvek
