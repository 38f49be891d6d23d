/*
 * Turns template files, scene files and descriptions given in memory into object trees. Expansion
 * runs first, then `TreeBuilder` creates the objects and after that reads their fields. `Load`
 * keeps its roots in one map for the whole program, while `Build` and `BuildScene` make a new tree
 * at each call.
 */
#include "engine/resources/templates.h"

#include "engine/core/errors.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_expansion.h"
#include "engine/resources/tree_builder.h"

namespace halvek {
namespace {

std::unordered_map<std::string, Ref<Object>>& LoadedTemplates() {
    static std::unordered_map<std::string, Ref<Object>> loaded;
    return loaded;
}

/// Sets `root` before it reads any field, so that templates can refer to each other.
void BuildFile(const std::string& file, std::string name, Ref<Object>& root) {
    try {
        TreeBuilder builder(file, ExpandTemplateFile(file));
        root = builder.CreateObjects(std::move(name));
        builder.ReadFields();
    } catch (const JsonError& error) {
        Errors::Report(error.what());
    }
}

} // namespace

bool Templates::Exists(std::string_view path) {
    return Resources::HasFile(TemplateFile(path));
}

Ref<Object> Templates::Load(const std::string& path) {
    // Reading the fields may load further templates into the map. This reference survives that,
    // since an unordered_map does not move its elements when it grows. A failed load leaves an
    // empty entry, so the next call tries again.
    Ref<Object>& root = LoadedTemplates()[path];
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    if (!root && Exists(path)) BuildFile(TemplateFile(path), path.substr(path.rfind('/') + 1), root);
    return root;
}

std::vector<std::string> Templates::List(std::string_view folder) {
    constexpr std::string_view kPrefix = "templates/";
    constexpr std::string_view kSuffix = ".json";
    std::vector<std::string> paths;
    for (const std::string& file : Resources::ListFiles(std::string(kPrefix) + std::string(folder))) {
        if (!file.ends_with(kSuffix)) continue;
        paths.push_back(file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()));
    }
    return paths;
}

Ref<Object> Templates::Build(std::string name, const Json& description) {
    TreeBuilder builder(name, ExpandTemplate(description));
    Object& root = builder.CreateObjects(std::move(name));
    builder.ReadFields();
    // The tree leaves the shelf only now, with its fields read; the root keeps its local
    // placement.
    root.SetParent({}, Keep::Local);
    return root;
}

Ref<Object> Templates::BuildScene(const std::string& name) {
    Ref<Object> root;
    BuildFile("scenes/" + name + ".json", name, root);
    return root;
}

} // namespace halvek
