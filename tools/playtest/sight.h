#pragma once

#include "engine/math/rect.h"
#include "engine/scene/object.h"

#include <optional>

/// What a player can tell by looking at the screen.
namespace halvek::Sight {

/// Active, and not on a canvas that is switched off. It may be covered or scrolled away.
bool IsVisible(const Object& object);

/// The visible objects that a path can mean (see `FindActiveObjects`), and the first of them.
std::vector<Ref<Object>> FindAll(std::string_view path);
Ref<Object> Find(std::string_view path);

/// In screen pixels; none for what is not on a canvas.
std::optional<Rect> AreaOf(const Object& object);

/// A point at which a touch reaches the object, as near its middle as can be.
std::optional<Vector2> TouchPoint(const Object& object);
Ref<Object> FindTouchable(std::string_view path);
std::string WhyUntouchable(const Object& object);
std::string WhyUntouchable(std::string_view path);

/// The object's own text, or else that of all the visible labels below it.
std::string TextOf(const Object& object);

/// An indented list of the visible objects from `path` down (all of them for an empty path), with their
/// places on the canvas and their texts.
std::string DescribeTree(std::string_view path);

} // namespace halvek::Sight
