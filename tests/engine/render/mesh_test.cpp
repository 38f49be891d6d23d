#include "engine/render/mesh.h"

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

} // namespace
} // namespace halvek
