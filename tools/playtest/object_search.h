#pragma once

#include "engine/scene/object.h"

namespace halvek {

/// The active objects that a script's path can mean, nearest first. The path may begin anywhere and skip
/// levels, so "Title/Start" finds "Canvas/Title/Buttons/Start". A number that is nobody's name counts an
/// object's active children from 0.
std::vector<Ref<Object>> FindActiveObjects(std::string_view path);

} // namespace halvek
