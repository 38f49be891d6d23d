#pragma once

#include "engine/reflect/json_form.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace halvek {

/// How a mesh's vertex colours are read.
enum class Shader {
    /// "Unlit/VertexColor": the texture times the vertex colour.
    VertexColor,
    /// "Unlit/Additive": the same, added to what lies behind.
    Additive,
    /// "Skeleton/TintWeight": R holds the upper halves of the tint's red and blue, G its green, B its weight,
    /// and A the opacity.
    TintWeight,
    /// "Stage/FarBlendVertexColor": as `VertexColor`, fading out with distance down the field.
    FarBlend,
};

/// Throws for a name that no shader has.
Shader FindShader(std::string_view name);

/// A named pairing of a shader with the texture it draws.
struct Material {
    std::string name;
    Shader shader = Shader::VertexColor;
    /// None draws the vertex colours alone.
    std::shared_ptr<Texture> mainTexture;
};

/// {"name": ..., "shader": its name, "texture": the path of a sprite on the wanted page}.
template <>
struct JsonForm<Material> {
    static void Read(Material& material, const Json& json, JsonReader& reader);
};

} // namespace halvek
