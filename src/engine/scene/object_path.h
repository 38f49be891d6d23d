#pragma once

#include "engine/scene/object.h"

namespace halvek {

/// The object that a path in a scene or template means, seen from `holder`. A path that starts with a dot is
/// followed as it stands. Any other is looked for below the holder, nearest first, then below each of its
/// ancestors in turn. Throws `JsonError` when it leads nowhere.
Object& ResolveObjectPath(Object& holder, std::string_view path);

} // namespace halvek
