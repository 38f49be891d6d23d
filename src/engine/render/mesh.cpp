#include "engine/render/mesh.h"

#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "engine/scene/transform.h"

#include <algorithm>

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

} // namespace

bool Mesh::IsValid() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == vertices.size(); };
    const auto exists = [&](int index) { return static_cast<std::size_t>(index) < vertices.size(); };
    return fits(colors) && fits(uvs) && triangles.size() % 3 == 0 && std::ranges::all_of(triangles, exists);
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
