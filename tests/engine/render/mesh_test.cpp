#include "engine/render/mesh.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "support/draw_list_room.h"
#include "support/engine_test.h"

#include <gtest/gtest.h>

#include <climits>

namespace halvek {
namespace {

TEST(MeshTest, IsValidOnlyWhileEveryListAgreesWithTheVertices) {
    // Indices are checked several at a time, so a bad one is tried at the start, in the middle and among the
    // last few that do not fill a group.
    const std::vector<int> good{0, 1, 2, 2, 1, 3, 3, 1, 0, 4, 3, 2, 0, 4, 1};
    const auto with = [&](std::size_t at, int index) {
        std::vector<int> triangles = good;
        triangles[at] = index;
        return triangles;
    };
    struct Case {
        const char* name;
        std::vector<int> triangles;
        std::size_t vertexCount;
        std::size_t colorCount;
        std::size_t uvCount;
        bool valid;
    };
    const Case cases[] = {
        {"whole", good, 5, 5, 0, true},
        {"no triangles", {}, 0, 0, 0, true},
        {"highest index first", with(0, 4), 5, 0, 5, true},
        {"one past the end first", with(0, 5), 5, 0, 0, false},
        {"one past the end within", with(6, 5), 5, 0, 0, false},
        {"one past the end last", with(14, 5), 5, 0, 0, false},
        {"negative within", with(5, -1), 5, 0, 0, false},
        {"negative last", with(13, -1), 5, 0, 0, false},
        {"most negative", with(2, INT_MIN), 5, 0, 0, false},
        {"largest", with(9, INT_MAX), 5, 0, 0, false},
        {"indices without vertices", good, 0, 0, 0, false},
        {"a triangle cut short", {0, 1, 2, 2}, 5, 0, 0, false},
        {"too few colours", good, 5, 4, 0, false},
        {"too many uvs", good, 5, 0, 6, false},
    };
    for (const Case& test : cases) {
        Mesh mesh;
        mesh.vertices.resize(test.vertexCount);
        mesh.colors.resize(test.colorCount);
        mesh.uvs.resize(test.uvCount);
        mesh.triangles = test.triangles;
        EXPECT_EQ(mesh.IsValid(), test.valid) << test.name;
    }
}

using MeshRendererTest = EngineTest;

// A transform that mixes every axis, and points, uvs and colours that differ from vertex to vertex.
TEST_F(MeshRendererTest, EachVertexTakesItsOwnPointUvAndColourInEitherWayOfShading) {
    const Ref<Object> object = Build(
        R"({"position": [3, -2, 7], "rotation": [30, 40, 50], "scale": [2, 3, 0.5], "MeshRenderer": {}})");
    const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
    const auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{1, 2, 3}, {-4, 5, -6}, {7, -8, 9}, {0.5f, 0.25f, -0.125f}};
    mesh->uvs = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    mesh->colors = {{0xF3, 0x12, 0x80, 0xFF},
                    {0x0C, 0x34, 0x40, 0x80},
                    {0x5A, 0x56, 0x20, 0x40},
                    {0xA5, 0x78, 0x10, 0xFF}};
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    renderer->SetMesh(mesh);
    const Matrix4 localToWorld = object->transform().LocalToWorld();

    // Tinted: red's halves spread over red and blue, green kept, blue the weight, and the opacity in every
    // channel of the colour.
    const Color32 tints[] = {{0xFF, 0x12, 0x33, 0x80},
                             {0x00, 0x34, 0xCC, 0x40},
                             {0x55, 0x56, 0xAA, 0x20},
                             {0xAA, 0x78, 0x55, 0x10}};
    for (const Shader shader : {Shader::TintWeight, Shader::VertexColor}) {
        auto material = std::make_shared<Material>();
        material->shader = shader;
        renderer->SetMaterial(material);
        DrawList list;
        list.BeginView({});
        renderer->Draw(list);
        ASSERT_EQ(list.Vertices().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Vertex& vertex = list.Vertices()[i];
            EXPECT_EQ(vertex.position, TransformPoint(localToWorld, mesh->vertices[i])) << i;
            EXPECT_EQ(vertex.uv, mesh->uvs[i]) << i;
            const std::uint8_t alpha = mesh->colors[i].a;
            if (shader == Shader::TintWeight) {
                EXPECT_EQ(vertex.tint, tints[i]) << i;
                EXPECT_EQ(vertex.color, (Color32{alpha, alpha, alpha, alpha})) << i;
            } else if (alpha == 0xFF) {
                EXPECT_EQ(vertex.color, mesh->colors[i]) << i;
            }
        }
    }
}

// The colour words of a run are worked out once, so the first must already be those of faded white. A mesh
// may leave out its uvs, its colours or both, and each list left out reads as its default.
TEST_F(MeshRendererTest, AMeshWithoutUvsOrColoursIsWhiteAndFadedByTheListInEitherWayOfShading) {
    const Ref<MeshRenderer> renderer = Build(R"({"MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    constexpr std::uint8_t kHalf = 128;
    constexpr Color32 kWhite{255, 255, 255, 255};
    const std::vector<Vector2> uvs{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}};
    for (const bool withUvs : {false, true}) {
        for (const bool withColours : {false, true}) {
            const auto mesh = std::make_shared<Mesh>();
            mesh->vertices = {{1, 2, 3}, {-4, 5, -6}, {7, -8, 9}};
            mesh->triangles = {0, 1, 2};
            if (withUvs) mesh->uvs = uvs;
            if (withColours) mesh->colors.assign(3, kWhite);
            renderer->SetMesh(mesh);
            for (const Shader shader : {Shader::TintWeight, Shader::VertexColor}) {
                auto material = std::make_shared<Material>();
                material->shader = shader;
                renderer->SetMaterial(material);
                DrawList list;
                list.BeginView({});
                list.SetOpacity(0.5f);
                renderer->Draw(list);
                ASSERT_EQ(list.Vertices().size(), 3u);
                for (std::size_t i = 0; i < 3; ++i) {
                    const Vertex& vertex = list.Vertices()[i];
                    EXPECT_EQ(vertex.position, mesh->vertices[i]) << i << withUvs << withColours;
                    EXPECT_EQ(vertex.uv, withUvs ? uvs[i] : Vector2()) << i << withUvs << withColours;
                    EXPECT_EQ(vertex.color, (Color32{kHalf, kHalf, kHalf, kHalf}))
                        << i << withUvs << withColours;
                    EXPECT_EQ(vertex.tint, shader == Shader::TintWeight ? kWhite : Color32{})
                        << i << withUvs << withColours;
                }
            }
        }
    }
}

// The draw list checks the vertex numbers of a mesh as it takes them, and the renderer must still refuse a
// mesh that fails there, or that fails before it.
TEST_F(MeshRendererTest, AMeshWhoseListsDisagreeThrowsAndAddsNothing) {
    const Ref<MeshRenderer> renderer = Build(R"({"MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    renderer->SetMaterial(std::make_shared<Material>());
    const auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{1, 2, 3}, {-4, 5, -6}, {7, -8, 9}};
    renderer->SetMesh(mesh);
    const std::vector<int> outside{0, 1, 3}, cutShort{0, 1, 2, 2};
    for (const auto& triangles : {outside, cutShort}) {
        mesh->triangles = triangles;
        DrawList list;
        list.BeginView({});
        EXPECT_THROW(renderer->Draw(list), std::logic_error) << triangles.size();
        EXPECT_TRUE(list.Vertices().empty());
        EXPECT_TRUE(list.Indices().empty());
        EXPECT_TRUE(list.Batches().empty());
    }
}

// The far blend fades each vertex by its own distance down the field, from whole to nothing.
TEST_F(MeshRendererTest, TheFarBlendFadesEachVertexByItsDistanceDownTheField) {
    const Ref<MeshRenderer> renderer = Build(R"({"MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    const auto mesh = std::make_shared<Mesh>();
    // Before the fade, halfway through it and beyond it.
    mesh->vertices = {{0, 0, 150}, {0, 1, 237.5f}, {1, 0, 300}};
    mesh->colors.assign(3, Color32{255, 255, 255, 255});
    mesh->triangles = {0, 1, 2};
    renderer->SetMesh(mesh);
    auto material = std::make_shared<Material>();
    material->shader = Shader::FarBlend;
    renderer->SetMaterial(material);
    DrawList list;
    list.BeginView({});
    renderer->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 3u);
    const std::uint8_t alphas[] = {255, 128, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint8_t alpha = alphas[i];
        EXPECT_EQ(list.Vertices()[i].color, (Color32{alpha, alpha, alpha, alpha})) << i;
    }
}

// The renderer writes its vertices whole over the room an earlier frame left, in every way of shading, for a
// mesh with every list and for one of points alone.
TEST_F(MeshRendererTest, VerticesWrittenOverAnEarlierFrameLeaveNothingOfIt) {
    const Ref<MeshRenderer> renderer =
        Build(R"({"position": [1, 2, 230], "MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    const auto whole = std::make_shared<Mesh>();
    whole->vertices = {{1, 2, 3}, {-4, 5, -6}, {7, -8, 9}, {0.5f, 0.25f, -0.125f}};
    whole->uvs = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    whole->colors = {{0xF3, 0x12, 0x80, 0xFF}, {0x0C, 0x34, 0x40, 0x80}, {0x5A, 0x56, 0x20, 0x40}, {}};
    whole->triangles = {0, 1, 2, 2, 1, 3};
    auto points = std::make_shared<Mesh>(*whole);
    points->uvs.clear();
    points->colors.clear();
    const Texture before(2, 2, "before");
    for (const auto& mesh : {whole, points}) {
        renderer->SetMesh(mesh);
        for (const Shader shader :
             {Shader::VertexColor, Shader::Additive, Shader::TintWeight, Shader::FarBlend}) {
            auto material = std::make_shared<Material>();
            material->shader = shader;
            renderer->SetMaterial(material);
            const DrawnOverJunk drawn =
                DrawOverJunk(8, &before, [&](DrawList& list) { renderer->Draw(list); });
            const DrawList& fresh = drawn.fresh;
            ASSERT_EQ(drawn.freshBytes.size(), 8 * sizeof(Vertex));
            EXPECT_EQ(drawn.reusedBytes, drawn.freshBytes) << static_cast<int>(shader);
            EXPECT_EQ(fresh.Vertices()[4].textureSlot, 1u);
            if (shader != Shader::TintWeight) {
                EXPECT_EQ(fresh.Vertices()[4].tint, Color32{});
            }
            // Indexed as triangles added the usual way.
            const std::vector<std::uint32_t> indices = {4, 5, 6, 6, 5, 7};
            EXPECT_TRUE(std::ranges::equal(fresh.Indices().subspan(6), indices));
            ASSERT_EQ(fresh.Batches().size(), 1u);
            EXPECT_EQ(fresh.Batches()[0].indexCount, 12u);
        }
    }
}

} // namespace
} // namespace halvek
