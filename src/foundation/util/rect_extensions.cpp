/*
 * Reduces a transform's four world corners to a flat rectangle spanned by the bottom left and top
 * right ones.
 */
#include "foundation/util/rect_extensions.h"

#include "engine/widgets/rect_transform.h"

namespace halvek {

Rect RectExtensions::GetWorldRect(Ref<RectTransform> source) {
    if (!source) return {};
    const auto [bottomLeft, topLeft, topRight, bottomRight] = source->WorldCorners();
    return Rect::FromCorners(Vector2(bottomLeft), Vector2(topRight));
}

} // namespace halvek
