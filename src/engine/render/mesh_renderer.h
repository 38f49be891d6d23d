#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace halvek {

/// Draws a mesh with a material. Both are shared, so whoever made the mesh can go on editing it.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(true) {}

    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Draw(DrawList& list) override;
    void DrawAt(DrawList& list, const Matrix4& localToWorld) override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
};

} // namespace halvek
