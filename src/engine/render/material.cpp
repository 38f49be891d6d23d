/*
 * Reads a material's JSON into a plain source struct, then builds the `Material` from it, turning
 * the shader's name into its enum value.
 */
#include "engine/render/material.h"

#include "engine/reflect/fields.h"
#include "engine/resources/asset.h"

#include <fmt/format.h>

namespace halvek {
namespace {

struct MaterialSource {
    static void Describe(Fields<MaterialSource>& fields) { HALVEK_FIELDS(fields, name, shader, texture); }

    std::string name;
    // Goes through `FindShader` like any other name, so it must stay one listed there.
    std::string shader = "Unlit/VertexColor";
    Asset<Texture> texture;
};

} // namespace

// Matches exactly, case included: "unlit/additive" throws.
Shader FindShader(std::string_view name) {
    if (name == "Unlit/VertexColor") return Shader::VertexColor;
    if (name == "Unlit/Additive") return Shader::Additive;
    if (name == "Skeleton/TintWeight") return Shader::TintWeight;
    if (name == "Stage/FarBlendVertexColor") return Shader::FarBlend;
    throw JsonError(fmt::format("there is no shader \"{}\"", name));
}

void JsonForm<Material>::Read(Material& material, const Json& json, JsonReader& reader) {
    MaterialSource source;
    reader.Read(source, json);
    // Assigned whole at the end, so an unknown shader's throw leaves `material` as it was.
    material = {source.name, FindShader(source.shader), source.texture.Get()};
}

} // namespace halvek
