#pragma once

#include "engine/reflect/json.h"

namespace halvek {

/// The file of a template path: "Kit/Button" is "templates/Kit/Button.json".
std::string TemplateFile(std::string_view path);

/// Resolves "base", "params", "with" and the patches of descendants, leaving a plain tree in which every
/// object lists all its components and children. Throws `JsonError`, naming the file and the object.
Json ExpandTemplate(Json description);
Json ExpandTemplateFile(const std::string& file);

/// Whether a member of an object's description is a component: those begin with a capital.
bool IsComponentKey(std::string_view key);

} // namespace halvek
