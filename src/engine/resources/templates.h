#pragma once

#include "engine/scene/instantiate.h"

namespace halvek {

/// Object templates: the files below "templates/", each built once into a tree that never runs and serves as
/// the original for `Instantiate`. docs/content.md describes the format. Whatever is wrong in a file is
/// reported with the file, object and field, and the rest is built.
class Templates {
public:
    static bool Exists(std::string_view path);

    /// The root is named after the file. Empty when there is no such template or it is not JSON.
    static Ref<Object> Load(const std::string& path);

    /// The paths of all templates below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Builds a description in the template format into a new top-level object, and activates it.
    static Ref<Object> Build(std::string name, const Json& description);

    /// Builds "scenes/<name>.json" on the shelf; its children are the scene's objects.
    static Ref<Object> BuildScene(const std::string& name);
};

} // namespace halvek
