#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/transform.h"

namespace halvek {

/// Something a tween can animate: a float, vector or colour of some target. The tween ends when the target
/// is destroyed.
template <class T>
struct TweenProperty {
    Lifetime target;
    std::function<T()> get;
    std::function<void(const T&)> set;
};

/// A property behind a getter and a setter: `Property(*image, &Image::color, &Image::SetColor)`.
template <std::derived_from<Tracked> Target, class Get, class Set>
auto Property(Target& target, Get get, Set set) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>;
    return TweenProperty<T>{target.lifetime(), [&target, get] { return std::invoke(get, target); },
                            [&target, set](const T& value) { std::invoke(set, target, value); }};
}

/// A plain field that lives as long as `target`: `Property(*billboard, billboard->PositionOffset)`.
template <class T>
TweenProperty<T> Property(const Tracked& target, T& field) {
    return {target.lifetime(), [&field] { return field; }, [&field](const T& value) { field = value; }};
}

inline TweenProperty<Vector3> LocalPositionOf(Transform& transform) {
    return Property(transform, &Transform::localPosition, &Transform::SetLocalPosition);
}

inline TweenProperty<Vector3> LocalScaleOf(Transform& transform) {
    return Property(transform, &Transform::localScale, &Transform::SetLocalScale);
}

} // namespace halvek
