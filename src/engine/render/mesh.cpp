#include "engine/render/mesh.h"

#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <span>

namespace halvek {
namespace {

/// A flat picture, or a patch of colour, placed in a mesh.
struct MeshCard {
    static void Describe(Fields<MeshCard>& fields) {
        HALVEK_FIELDS(fields, sprite, at, rotation, size, scale, pivot, tiles, color, topColor);
    }

    Asset<Sprite> sprite;
    /// One copy stands at each point.
    std::vector<Vector3> at{Vector3(0.0f)};
    Quaternion rotation;
    std::optional<Vector2> size;
    float scale = 1.0f;
    std::optional<Vector2> pivot;
    Vector2 tiles{1.0f};
    Color color = Color::White();
    std::optional<Color> topColor;
};

struct MeshSource {
    static void Describe(Fields<MeshSource>& fields) {
        HALVEK_FIELDS(fields, vertices, colors, uvs, triangles, cards);
    }

    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    std::vector<MeshCard> cards;
};

void AddCard(Mesh& mesh, const MeshCard& card, const Vector3& position) {
    const Sprite plain{.size = Vector2(1.0f)};
    const Sprite& sprite = card.sprite.Get() ? *card.sprite : plain;
    const Vector2 size = card.size.value_or(sprite.size) * card.scale;
    const Vector2 pivot = card.pivot.value_or(sprite.pivot);
    const Vector2 firstUv(sprite.uv.left, sprite.uv.bottom);
    const Vector2 uvSpan = (Vector2(sprite.uv.right, sprite.uv.top) - firstUv) * card.tiles;

    const int first = static_cast<int>(mesh.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back(position + card.rotation * Vector3((corner - pivot) * size, 0.0f));
        mesh.uvs.push_back(firstUv + corner * uvSpan);
        mesh.colors.push_back(ToColor32(corner.y > 0.0f ? card.topColor.value_or(card.color) : card.color));
    }
}

/// Whether every index lies in [0, count). Renderers ask it at every draw. An index lies there when neither
/// it nor `count - 1 - index` is negative, so the sign bits of all of them together tell, four at a time and
/// with no branch for each.
bool AllBelow(std::span<const int> indices, std::size_t count) {
    if (count == 0) return indices.empty();
    // Every index that is not negative lies below a count beyond the largest int.
    const auto last = static_cast<std::uint32_t>(std::min<std::size_t>(count - 1, INT_MAX));
    using Words = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    Words outside{};
    std::size_t i = 0;
    for (; i + 4 <= indices.size(); i += 4) {
        Words index;
        std::memcpy(&index, indices.data() + i, sizeof index);
        outside |= index | (last - index);
    }
    std::uint32_t any = outside[0] | outside[1] | outside[2] | outside[3];
    for (; i < indices.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(indices[i]);
        any |= index | (last - index);
    }
    return (any & 0x80000000u) == 0;
}

} // namespace

bool Mesh::IsValid() const {
    return ListsFitVertices() && AllBelow(triangles, vertices.size());
}

void JsonForm<Mesh>::Read(Mesh& mesh, const Json& json, JsonReader& reader) {
    MeshSource source;
    reader.Read(source, json);
    mesh = {.vertices = source.vertices, .uvs = source.uvs, .triangles = source.triangles};
    for (const Color& color : source.colors) mesh.colors.push_back(ToColor32(color));
    if (!mesh.IsValid()) throw JsonError("the triangles, colours and uvs do not match the vertices");

    mesh.colors.resize(mesh.vertices.size(), ToColor32(Color::White()));
    mesh.uvs.resize(mesh.vertices.size());
    for (const MeshCard& card : source.cards) {
        for (const Vector3& position : card.at) AddCard(mesh, card, position);
    }
}

} // namespace halvek
