#include "engine/render/draw_list.h"

#include "engine/render/texture.h"
#include "support/draw_list_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace halvek {
namespace {

std::shared_ptr<Texture> PlainTexture() {
    return std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}});
}

/// A view of one world unit to a pixel over a screen of 100 by 100, the origin in its bottom left corner.
View PixelView() {
    View view;
    view.worldToClip = Matrix4(2.0f / 100, 0, 0, 0, 0, 2.0f / 100, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1);
    view.viewport = {0, 0, 100, 100};
    return view;
}

// Each change below alters what the next addition's batch is for, though it draws with the texture just used.
TEST(DrawListTest, StartsAnotherBatchForTheSameTextureWhenTheViewOrClipChanges) {
    const std::shared_ptr<Texture> texture = PlainTexture();
    const std::shared_ptr<Texture> other = PlainTexture();
    DrawList list;
    list.Reset({});
    list.BeginView(PixelView());
    list.AddQuads(*texture, 1);

    list.PushClip({10, 10, 0}, {30, 30, 0});
    list.AddQuads(*texture, 1);
    list.PopClip();
    list.AddQuads(*texture, 1);
    list.BeginView(PixelView());
    list.AddQuads(*texture, 1);

    const std::span<const DrawList::Batch> batches = list.Batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[1].clip, (PixelRect{10, 10, 20, 20}));
    EXPECT_EQ(batches[2].clip, (PixelRect{0, 0, 100, 100}));
    EXPECT_EQ(batches[3].view, 1u);
    for (std::size_t i = 0; i < batches.size(); ++i) EXPECT_EQ(batches[i].firstIndex, 6 * i);

    // Within one batch a texture keeps its slot however the additions alternate.
    list.AddQuads(*other, 1);
    EXPECT_EQ(list.AddQuads(*texture, 1)[0].textureSlot, 0u);
    EXPECT_EQ(list.AddQuads(*other, 1)[3].textureSlot, 1u);
}

// A list reuses the room of earlier frames, so whatever a rectangle does not set would show the last frame's.
TEST(DrawListTest, RectanglesAddedTogetherMatchOnesSetOneByOne) {
    const std::shared_ptr<Texture> texture = PlainTexture();
    const std::shared_ptr<Texture> other = PlainTexture();
    const Matrix4 place(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 5, 7, 1, 1);
    const std::vector<DrawList::RectQuad> rects{{{1, 2, 3, 4}, {0.1f, 0.2f, 0.3f, 0.4f}, {1, 2, 3, 4}},
                                                {{-1, 0, 2, 1}, {0.5f, 0.6f, 0.7f, 0.8f}, {5, 6, 7, 8}}};
    DrawList list;
    list.Reset({});
    list.BeginView(PixelView());
    for (Vertex& vertex : list.AddQuads(*texture, 2)) vertex.tint = {9, 9, 9, 9};
    list.Reset({});
    list.BeginView(PixelView());
    list.AddQuads(*other, 1);
    list.AddRects(*texture, place, rects);

    std::vector<Vertex> expected(8);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (Vertex& vertex : std::span(expected).subspan(4 * i, 4)) vertex.textureSlot = 1;
        DrawList::SetRect(std::span(expected).subspan(4 * i, 4), place, rects[i].rect, rects[i].uv,
                          rects[i].color);
    }
    const std::span<const Vertex> added = list.Vertices().subspan(4);
    ASSERT_EQ(added.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(added[i].position, expected[i].position) << i;
        EXPECT_EQ(added[i].uv, expected[i].uv) << i;
        EXPECT_EQ(added[i].color, expected[i].color) << i;
        EXPECT_EQ(added[i].tint, expected[i].tint) << i;
        EXPECT_EQ(added[i].textureSlot, 1u) << i;
    }
    EXPECT_EQ(list.Indices().size(), 18u);
    EXPECT_EQ(list.Indices()[12], 8u);
    EXPECT_EQ(list.Batches().back().indexCount, 18u);
}

// Quads to write take a shorter way when they follow quads of the same texture in room that earlier frames
// left; either way they are indexed, batched and given slots as quads added the usual way, an odd one too.
TEST(DrawListTest, QuadsToWriteAreIndexedAndBatchedAsQuadsAddedTheUsualWay) {
    const std::shared_ptr<Texture> texture = PlainTexture();
    const std::shared_ptr<Texture> other = PlainTexture();
    const std::vector<std::pair<const Texture*, std::size_t>> additions{
        {texture.get(), 1}, {texture.get(), 2}, {texture.get(), 3}, {other.get(), 2}, {texture.get(), 1}};
    // The second frame finds the room that the first one grew. Gives the slot of each addition.
    const auto addTwice = [&](DrawList& list, auto add) {
        std::vector<std::uint32_t> slots;
        for (int frame = 0; frame < 2; ++frame) {
            list.Reset({});
            list.BeginView(PixelView());
            slots.clear();
            for (const auto& [picture, count] : additions) slots.push_back(add(*picture, count));
        }
        return slots;
    };
    DrawList usual;
    DrawList written;
    const std::vector<std::uint32_t> usualSlots =
        addTwice(usual, [&](const Texture& picture, std::size_t count) {
            return usual.AddQuads(picture, count)[0].textureSlot;
        });
    EXPECT_EQ(addTwice(written,
                       [&](const Texture& picture, std::size_t count) {
                           return written.AddQuadsToWrite(picture, count).textureSlot;
                       }),
              usualSlots);
    EXPECT_EQ(written.Vertices().size(), usual.Vertices().size());
    EXPECT_TRUE(std::ranges::equal(written.Indices(), usual.Indices()));
    ASSERT_EQ(written.Batches().size(), 1u);
    EXPECT_EQ(written.Batches()[0].indexCount, usual.Batches()[0].indexCount);
}

// The shorter way needs room for the indices as well as the vertices: a frame of shared vertices can leave
// room for many vertices and few indices.
TEST(DrawListTest, QuadsToWriteFindRoomForTheirIndicesWhereOnlyVerticesHadIt) {
    const std::shared_ptr<Texture> texture = PlainTexture();
    DrawList list;
    list.BeginView(PixelView());
    list.AddTriangles(*texture, 400, std::vector<int>{0, 1, 2});
    list.Reset({});
    list.BeginView(PixelView());
    list.AddQuadsToWrite(*texture, 1);
    list.AddQuadsToWrite(*texture, 50);
    DrawList usual;
    usual.BeginView(PixelView());
    usual.AddQuads(*texture, 51);
    ASSERT_EQ(list.Indices().size(), usual.Indices().size());
    EXPECT_TRUE(std::ranges::equal(list.Indices(), usual.Indices()));
    EXPECT_EQ(list.Batches().back().indexCount, usual.Batches().back().indexCount);
}

// The other way round: room for the indices of many more quads, but for the vertices of none.
TEST(DrawListTest, QuadsFindRoomForTheirVerticesWhereOnlyIndicesHadIt) {
    const std::shared_ptr<Texture> texture = PlainTexture();
    constexpr std::size_t kQuads = 5000;
    DrawList list;
    list.BeginView(PixelView());
    list.AddTriangles(*texture, 3, std::vector<int>(kQuads * 6 + 6, 0));
    list.Reset({});
    list.BeginView(PixelView());
    list.AddQuads(*texture, 1);
    for (Vertex& vertex : list.AddQuadsToWrite(*texture, kQuads).vertices) vertex = Vertex();
    DrawList usual;
    usual.BeginView(PixelView());
    usual.AddQuads(*texture, kQuads + 1);
    ASSERT_EQ(list.Vertices().size(), usual.Vertices().size());
    EXPECT_TRUE(std::ranges::equal(list.Indices(), usual.Indices()));
    EXPECT_EQ(VertexBytes(list), VertexBytes(usual));
}

// Indices are checked as they are written, several at a time, so a bad one is tried at the start, in the
// middle and among the last few that do not fill a group. Triangles refused after others of another texture
// leave the list as those left it.
TEST(DrawListTest, TrianglesReachingOutsideTheirVerticesAreRefusedAndLeaveTheListAsItWas) {
    const std::vector<int> good{0, 1, 2, 2, 1, 3, 3, 1, 0, 4, 3, 2, 0, 4, 1};
    struct Case {
        const char* name;
        std::size_t at;
        int index;
        std::size_t vertexCount;
        bool taken;
    };
    const Case cases[] = {
        {"highest index first", 0, 4, 5, true},       {"one past the end first", 0, 5, 5, false},
        {"one past the end within", 6, 5, 5, false},  {"one past the end last", 14, 5, 5, false},
        {"negative within", 5, -1, 5, false},         {"negative last", 13, -1, 5, false},
        {"most negative", 2, INT_MIN, 5, false},      {"largest", 9, INT_MAX, 5, false},
        {"indices without vertices", 0, 0, 0, false},
    };
    const std::shared_ptr<Texture> texture = PlainTexture();
    const std::shared_ptr<Texture> other = PlainTexture();
    for (const Case& test : cases) {
        std::vector<int> triangles = good;
        triangles[test.at] = test.index;
        DrawList list;
        list.BeginView(PixelView());
        list.AddQuads(*texture, 1);
        const std::optional<DrawList::TrianglesToWrite> added =
            list.AddTrianglesToWrite(*other, test.vertexCount, triangles);
        ASSERT_EQ(added.has_value(), test.taken) << test.name;
        ASSERT_EQ(list.Batches().size(), 1u) << test.name;
        if (!added) {
            EXPECT_EQ(list.Vertices().size(), 4u) << test.name;
            EXPECT_EQ(list.Indices().size(), 6u) << test.name;
            EXPECT_EQ(list.Batches()[0].indexCount, 6u) << test.name;
            EXPECT_EQ(list.Batches()[0].textureCount, 1u) << test.name;
            continue;
        }
        EXPECT_EQ(added->vertices.size(), test.vertexCount);
        EXPECT_EQ(added->textureSlot, 1u);
        std::vector<std::uint32_t> offset;
        for (const int index : triangles) offset.push_back(static_cast<std::uint32_t>(index) + 4);
        EXPECT_TRUE(std::ranges::equal(list.Indices().subspan(6), offset));
        EXPECT_EQ(list.Batches()[0].indexCount, 6 + triangles.size());
    }
}

// The lanes must sum as glm's matrix times a vector does, or a pixel can move by its last place.
TEST(DrawListTest, ProjectsPointsAsGlmsMatrixTimesVectorDoes) {
    View view = PixelView();
    view.worldToClip = Matrix4(1.3f, 0.1f, 0.0f, 0.02f, -0.2f, 1.7f, 0.3f, 0.01f, 0.4f, -0.6f, 1.1f, 1.0f,
                               3.3f, -7.1f, 0.5f, 9.0f);
    DrawList list;
    list.Reset({});
    list.BeginView(view);
    for (const Vector3& world : {Vector3(1.5f, -2.25f, 3.1f), Vector3(1e-3f, 70.3f, -3.3f), Vector3(-0.0f)}) {
        const Vector4 clip = view.worldToClip * Vector4(world, 1.0f);
        const Vector2 expected((clip.x / clip.w + 1.0f) * 0.5f * 100.0f,
                               (clip.y / clip.w + 1.0f) * 0.5f * 100.0f);
        const std::optional<Vector2> pixels = list.ToPixels(world);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(pixels->x), std::bit_cast<std::uint32_t>(expected.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(pixels->y), std::bit_cast<std::uint32_t>(expected.y));
    }
}

} // namespace
} // namespace halvek
