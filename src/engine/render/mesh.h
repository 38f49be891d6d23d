#pragma once

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/reflect/json_form.h"

#include <string>
#include <vector>

namespace halvek {

/// Triangles in an object's own space, painted in the order given and from both sides.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    /// One a vertex with straight alpha, or empty for white.
    std::vector<Color32> colors;
    /// One a vertex, or empty.
    std::vector<Vector2> uvs;
    /// Three vertex numbers a triangle.
    std::vector<int> triangles;

    /// Whether the other lists agree with `vertices`.
    bool IsValid() const;
    /// The same, but for whether the triangles' vertex numbers lie among the vertices, for a caller that
    /// hands them to a draw list, which checks them as it writes them.
    bool ListsFitVertices() const {
        const auto fits = [&](const auto& values) {
            return values.empty() || values.size() == vertices.size();
        };
        return fits(colors) && fits(uvs) && triangles.size() % 3 == 0;
    }

    void Clear() {
        vertices.clear();
        colors.clear();
        uvs.clear();
        triangles.clear();
    }
};

/// Raw triangles, or "cards" made from sprites: see docs/content.md.
template <>
struct JsonForm<Mesh> {
    static void Read(Mesh& mesh, const Json& json, JsonReader& reader);
};

} // namespace halvek
