#include "engine/render/mesh_renderer.h"

#include "engine/math/lanes.h"
#include "engine/render/draw_list.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace halvek {
namespace {

// A prop takes the far-blend material beyond the first distance, so it must still be whole there.
constexpr float kFarBlendStart = 200.0f;
constexpr float kFarBlendEnd = 275.0f;

constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

std::uint8_t ScaleByte(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(value * factor + 0.5f);
}

/// The colour and the tint that a shader writes for a mesh colour, as the words they lie in.
struct ShadeWords {
    std::uint32_t color;
    std::uint32_t tint;
};

/// What `Shader::TintWeight` writes: the colour's alpha times the opacity in every channel of the colour,
/// and the tint with red's two halves spread out again.
ShadeWords TintWeightWordsOf(Color32 packed, float opacity) {
    // The same byte in every channel, whichever way round they lie.
    const std::uint32_t color = ScaleByte(packed.a, opacity) * 0x01010101u;
    // Times 17 spreads four bits over eight.
    const auto high = static_cast<std::uint8_t>((packed.r >> 4) * 17);
    const auto low = static_cast<std::uint8_t>((packed.r & 0x0F) * 17);
    if constexpr (std::endian::native == std::endian::little) {
        // Green stays where it is and blue moves up a channel.
        const auto word = std::bit_cast<std::uint32_t>(packed);
        return {color, high | (word & 0xFF00u) | std::uint32_t{low} << 16 | (word & 0xFF0000u) << 8};
    } else {
        return {color, std::bit_cast<std::uint32_t>(Color32{high, packed.g, low, packed.b})};
    }
}

/// A mesh colour as the other shaders write it, for an opacity that already holds any fading with distance.
Color32 PlainColor(Color32 color, Shader shader, float opacity) {
    const float alpha = color.a / 255.0f * opacity;
    return {ScaleByte(color.r, alpha), ScaleByte(color.g, alpha), ScaleByte(color.b, alpha),
            shader == Shader::Additive ? std::uint8_t{0} : ChannelToByte(alpha)};
}

/// Fades with the vertex's distance down the field, and leaves no tint.
void ShadeFarBlend(Vertex& vertex, Color32 color, float opacity) {
    opacity *= InverseLerp(kFarBlendEnd, kFarBlendStart, vertex.position.z);
    vertex.color = PlainColor(color, Shader::FarBlend, opacity);
    vertex.tint = {0, 0, 0, 0};
}

/// A mesh's lists, the optional ones null when empty, and the texture slot of the vertices written.
struct VertexSource {
    const Vector3* positions;
    const Vector2* uvs;
    const Color32* colors;
    std::uint32_t textureSlot;
};

/// A matrix's columns held as lanes, placing points as `TransformPoint` places them. Held in locals, as the
/// colours are written a word at a time, and such a write could be to anything.
struct Placer {
    explicit Placer(const Matrix4& localToWorld)
        : across(LanesOf(localToWorld[0])),
          up(LanesOf(localToWorld[1])),
          forward(LanesOf(localToWorld[2])),
          origin(LanesOf(localToWorld[3])) {}

    Lanes Place(const Vector3& point) const {
        return across * point.x + up * point.y + forward * point.z + origin;
    }

    Lanes across, up, forward, origin;
};

/// `kWhole` for a mesh that has every list, as a skeleton's has, which spares asking for each vertex. The
/// vertices come as earlier frames left them: this writes the position, the uv and the slot of each, and
/// `shade` must write its colour and its tint.
template <bool kWhole, class ShadeVertex>
void FillFrom(std::span<Vertex> vertices, const VertexSource& source, const Matrix4& localToWorld,
              ShadeVertex& shade) {
    const VertexSource from = source;
    const Placer placer(localToWorld);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        const Vector3& point = from.positions[i];
        vertex.position = Vector3Of(placer.Place(point));
        vertex.uv = kWhole || from.uvs ? from.uvs[i] : Vector2();
        vertex.textureSlot = from.textureSlot;
        shade(vertex, kWhole || from.colors ? from.colors[i] : kOpaqueWhite);
    }
}

template <class ShadeVertex>
void Fill(std::span<Vertex> vertices, const VertexSource& source, const Matrix4& localToWorld,
          ShadeVertex shade) {
    if (source.uvs && source.colors) return FillFrom<true>(vertices, source, localToWorld, shade);
    FillFrom<false>(vertices, source, localToWorld, shade);
}

/// Writes every member of a vertex in three stores: the position's lanes, whose fourth lands on the first
/// texture coordinate; `tail` from the second texture coordinate on, whose first lane lands on that
/// coordinate; and then both coordinates over them. Member by member, the compiler would first put the
/// position and the first coordinate together lane by lane.
void WriteWhole(Vertex& vertex, Lanes position, const Vector2& uv, DrawList::VertexTail tail) {
    static_assert(sizeof(Vertex) == 32 && offsetof(Vertex, uv) == 12 && offsetof(Vertex, color) == 20,
                  "a vertex is written as two blocks of four lanes");
    auto* bytes = reinterpret_cast<unsigned char*>(&vertex);
    std::memcpy(bytes, &position, sizeof position);
    std::memcpy(bytes + offsetof(Vertex, uv) + sizeof(float), &tail, sizeof tail);
    std::memcpy(bytes + offsetof(Vertex, uv), &uv, sizeof uv);
}

/// Fills the vertices with the words that `wordsOf` works out for a colour, as `kWhole` and the lists are
/// for `FillFrom`. The vertices of a run mostly share a colour, as those of a skeleton's quad or of a shadow
/// do, so the words are worked out again only when it changes.
template <bool kWhole, class WordsOf>
void FillByRunsFrom(std::span<Vertex> vertices, const VertexSource& source, const Matrix4& localToWorld,
                    WordsOf& wordsOf) {
    const VertexSource from = source;
    const Placer placer(localToWorld);
    // The colour, the tint and the slot from the second texture coordinate on, which the coordinates then
    // overwrite.
    const auto tailOf = [&](Color32 color) {
        const ShadeWords words = wordsOf(color);
        return DrawList::VertexTail{0, words.color, words.tint, from.textureSlot};
    };
    std::uint32_t last = std::bit_cast<std::uint32_t>(kOpaqueWhite);
    DrawList::VertexTail tail = tailOf(kOpaqueWhite);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& point = from.positions[i];
        const Lanes position = placer.Place(point);
        const Vector2 uv = kWhole || from.uvs ? from.uvs[i] : Vector2();
        // Read as one word: from a `Color32` value the compiler would put it together again byte by byte.
        std::uint32_t word = std::bit_cast<std::uint32_t>(kOpaqueWhite);
        if (kWhole || from.colors) std::memcpy(&word, from.colors + i, sizeof word);
        if (word != last) {
            last = word;
            tail = tailOf(std::bit_cast<Color32>(word));
        }
        WriteWhole(vertices[i], position, uv, tail);
    }
}

template <class WordsOf>
void FillByRuns(std::span<Vertex> vertices, const VertexSource& source, const Matrix4& localToWorld,
                WordsOf wordsOf) {
    if (source.uvs && source.colors) return FillByRunsFrom<true>(vertices, source, localToWorld, wordsOf);
    FillByRunsFrom<false>(vertices, source, localToWorld, wordsOf);
}

} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, _mesh, _material);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!_mesh || !_material || _mesh->triangles.empty()) return;
    DrawAt(list, transform().LocalToWorld());
}

void MeshRenderer::DrawAt(DrawList& list, const Matrix4& localToWorld) {
    if (!_mesh || !_material || _mesh->triangles.empty()) return;
    const Mesh& mesh = *_mesh;
    const Texture& texture = _material->mainTexture ? *_material->mainTexture : *Texture::White();
    // The list checks the vertex numbers as it takes them.
    const std::optional<DrawList::TrianglesToWrite> triangles =
        mesh.ListsFitVertices() ? list.AddTrianglesToWrite(texture, mesh.vertices.size(), mesh.triangles)
                                : std::nullopt;
    if (!triangles) throw std::logic_error("the mesh's lists do not match its vertices");

    const Shader shader = _material->shader;
    const float opacity = Clamp01(list.Opacity());
    const auto [vertices, textureSlot] = *triangles;
    // Held in locals: the colours' bytes may alias anything, so the mesh's lists would be read again for
    // every vertex.
    const VertexSource source{mesh.vertices.data(), mesh.uvs.empty() ? nullptr : mesh.uvs.data(),
                              mesh.colors.empty() ? nullptr : mesh.colors.data(), textureSlot};
    if (shader == Shader::TintWeight) {
        FillByRuns(vertices, source, localToWorld,
                   [=](Color32 color) { return TintWeightWordsOf(color, opacity); });
    } else if (shader == Shader::FarBlend) {
        Fill(vertices, source, localToWorld,
             [=](Vertex& vertex, Color32 color) { ShadeFarBlend(vertex, color, opacity); });
    } else {
        FillByRuns(vertices, source, localToWorld, [=](Color32 color) {
            return ShadeWords{std::bit_cast<std::uint32_t>(PlainColor(color, shader, opacity)), 0};
        });
    }
}

} // namespace halvek
