#pragma once

#include "engine/tween/tweens.h"

namespace halvek {

/// The game's way to start a tween of one property:
///
///     TweenUtility::TweenTo(Property(*cover, &Image::color, &Image::SetColor), red, 0.3f, {.delay = 1.0f});
class TweenUtility {
public:
    /// 0, 1, 2...: for tweens that are to be killed together.
    static int GenerateTweenId() { return _tweenId++; }

    template <class T>
    static Tween TweenTo(TweenProperty<T> property, const std::type_identity_t<T>& value, float duration,
                         TweenOptions options = {}) {
        return Tweens::To(std::move(property), value, duration, std::move(options));
    }

    template <class T>
    static Tween TweenFrom(TweenProperty<T> property, const std::type_identity_t<T>& value, float duration,
                           TweenOptions options = {}) {
        return Tweens::From(std::move(property), value, duration, std::move(options));
    }

private:
    static inline int _tweenId = 0;
};

/// A loose value for a tween to drive: `TweenTo(ValueOf(_angle), ...)`. Its tweens end with it.
template <class T>
struct TweenObject : Tracked {
    void Clear() { Value = T{}; }

    T Value{};
};

/// The same with the value last used, so that an update callback can apply just the change and several tweens
/// can move one thing. That callback must bring `PrevValue` up to date itself.
template <class T>
struct TweenUpdateObject : Tracked {
    void Clear() { Value = PrevValue = T{}; }

    T Value{};
    T PrevValue{};
};

template <std::derived_from<Tracked> Holder>
auto ValueOf(Holder& holder) {
    return Property(holder, holder.Value);
}

} // namespace halvek
