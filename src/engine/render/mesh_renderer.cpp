#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace halvek {
namespace {

// A prop takes the far-blend material beyond the first distance, so it must still be whole there.
constexpr float kFarBlendStart = 200.0f;
constexpr float kFarBlendEnd = 275.0f;

constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

std::uint8_t ScaleByte(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(value * factor + 0.5f);
}

void ShadeTintWeight(Vertex& vertex, Color32 packed, float opacity) {
    // Times 17 spreads four bits over eight.
    vertex.tint = {static_cast<std::uint8_t>((packed.r >> 4) * 17), packed.g,
                   static_cast<std::uint8_t>((packed.r & 0x0F) * 17), packed.b};
    const std::uint8_t alpha = ScaleByte(packed.a, opacity);
    vertex.color = {alpha, alpha, alpha, alpha};
}

void Shade(Vertex& vertex, Shader shader, Color32 color, float opacity) {
    if (shader == Shader::TintWeight) return ShadeTintWeight(vertex, color, opacity);
    if (shader == Shader::FarBlend) opacity *= InverseLerp(kFarBlendEnd, kFarBlendStart, vertex.position.z);

    const float alpha = color.a / 255.0f * opacity;
    vertex.color = {ScaleByte(color.r, alpha), ScaleByte(color.g, alpha), ScaleByte(color.b, alpha),
                    shader == Shader::Additive ? std::uint8_t{0} : ChannelToByte(alpha)};
}

} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, _mesh, _material);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!_mesh || !_material || _mesh->triangles.empty()) return;
    const Mesh& mesh = *_mesh;
    if (!mesh.IsValid()) throw std::logic_error("the mesh's lists do not match its vertices");

    const Matrix4 localToWorld = transform().LocalToWorld();
    const Shader shader = _material->shader;
    const float opacity = Clamp01(list.Opacity());
    const Texture& texture = _material->mainTexture ? *_material->mainTexture : *Texture::White();
    const std::span<Vertex> vertices = list.AddTriangles(texture, mesh.vertices.size(), mesh.triangles);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = TransformPoint(localToWorld, mesh.vertices[i]);
        if (!mesh.uvs.empty()) vertices[i].uv = mesh.uvs[i];
        Shade(vertices[i], shader, mesh.colors.empty() ? kOpaqueWhite : mesh.colors[i], opacity);
    }
}

} // namespace halvek
