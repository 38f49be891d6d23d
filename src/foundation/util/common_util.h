#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace halvek::CommonUtil {

/// A new object, placed as by `AttchChild`.
Ref<Object> AddChild(Ref<Object> parent, std::string name);
/// Puts `child` exactly on its new parent and in that one's layer. Without a parent it stays as it is.
Ref<Object> AttchChild(Ref<Object> parent, Ref<Object> child);

/// Between `range.x` and `range.y`.
float RandomRange(Vector2 range);
Vector3 RandomVector3Range(const Vector3& min, const Vector3& max);

void SetLayerInChildren(Ref<Object> go, RenderLayer layer);

} // namespace halvek::CommonUtil
