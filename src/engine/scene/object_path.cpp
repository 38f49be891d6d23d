/*
 * Tries the whole path from one object after another, breadth first within each scope, and throws
 * if none finds it.
 */
#include "engine/scene/object_path.h"

namespace halvek {
namespace {

Ref<Object> FindPathBelow(Object& scope, std::string_view path) {
    std::vector<Object*> queue{&scope};
    // Goes by index because the body appends to the queue, which can move its storage and
    // invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (const Ref<Object> found = queue[i]->Find(path)) return found;
        for (Object& child : queue[i]->children()) queue.push_back(&child);
    }
    return {};
}

} // namespace

Object& ResolveObjectPath(Object& holder, std::string_view path) {
    Ref<Object> found = holder.Find(path);
    if (!path.starts_with('.')) {
        // Each wider scope also covers the one before it, which is searched again.
        for (Object* scope = &holder; scope && !found; scope = scope->parent()) {
            found = FindPathBelow(*scope, path);
        }
    }
    if (!found) throw JsonError("there is no object \"" + std::string(path) + "\"");
    return *found;
}

} // namespace halvek
