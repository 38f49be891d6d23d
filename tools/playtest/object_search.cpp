/*
 * Resolves a script's path to active objects, one step at a time. Each step is matched against a
 * level of siblings and everything below them, and the rest of the path is then followed from the
 * children of each match.
 */
#include "playtest/object_search.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace halvek {
namespace {

using Objects = std::vector<Object*>;

void AppendActive(Objects& objects, OwnedRange<Object> candidates) {
    for (Object& candidate : candidates) {
        if (candidate.activeInHierarchy()) objects.push_back(&candidate);
    }
}

/// What one step of a path means among some siblings and everything below them.
Objects Match(Objects siblings, std::string_view step) {
    const auto hasName = [step](const Object* object) { return object->name() == step; };
    const auto index = ParseExact<std::size_t>(step);
    // A name wins over an index: "0" picks the first active sibling only if no sibling is called
    // "0".
    if (index && *index < siblings.size() && std::ranges::none_of(siblings, hasName))
        return {siblings[*index]};

    Objects descendants = std::move(siblings);
    // The list grows while it is walked, hence the index instead of iterators. Appending children
    // at the end makes it breadth first, which puts the nearest matches in front.
    for (std::size_t i = 0; i < descendants.size(); ++i)
        AppendActive(descendants, descendants[i]->children());
    std::erase_if(descendants, std::not_fn(hasName));
    return descendants;
}

void Follow(OwnedRange<Object> level, std::string_view path, std::vector<Ref<Object>>& found) {
    Objects siblings;
    AppendActive(siblings, level);
    const std::size_t slash = path.find('/');
    for (Object* match : Match(std::move(siblings), path.substr(0, slash))) {
        if (slash == std::string_view::npos) {
            found.emplace_back(match);
        } else {
            Follow(match->children(), path.substr(slash + 1), found);
        }
    }
}

} // namespace

std::vector<Ref<Object>> FindActiveObjects(std::string_view path) {
    std::vector<Ref<Object>> found;
    Follow(Scene::objects(), path, found);
    return found;
}

} // namespace halvek
