#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace halvek {

class RectTransform;

namespace RectExtensions {

/// Spans the two points, whatever their order.
inline Rect GetRect(Vector2 argBottomLeft, Vector2 argTopRight) {
    return Rect::FromCorners(glm::min(argBottomLeft, argTopRight), glm::max(argBottomLeft, argTopRight));
}
inline Rect GetRect(const Vector3& argBottomLeft, const Vector3& argTopRight) {
    return GetRect(Vector2(argBottomLeft), Vector2(argTopRight));
}

inline Rect GetRect(Vector2 argCenter, float argSize) {
    return Rect::FromCenter(argCenter, Vector2(argSize));
}
inline Rect GetRect(const Vector3& argCenter, float argSize) {
    return GetRect(Vector2(argCenter), argSize);
}

/// All zero for an empty handle. A mirrored transform gives a negative width.
Rect GetWorldRect(Ref<RectTransform> source);

/// The smallest rectangle that holds both.
inline Rect Extends(const Rect& source, const Rect& argOther) {
    return Rect::FromCorners(glm::min(source.min(), argOther.min()), glm::max(source.max(), argOther.max()));
}

/// Grows down and to the left only.
inline Rect Extends(const Rect& source, Vector2 argSize) {
    return {source.x - argSize.x, source.y - argSize.y, source.width + argSize.x, source.height + argSize.y};
}
inline Rect Extends(const Rect& source, float argSize) {
    return Extends(source, Vector2(argSize));
}

} // namespace RectExtensions
} // namespace halvek
