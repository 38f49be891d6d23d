#pragma once

#include <vector>

#include "engine/tween/property_track.h"
#include "engine/tween/tween.h"

namespace halvek {

/// Makes tweens and moves them on with the loop. They belong to no component: hiding or pooling a target
/// does not stop its tweens, and destroying it does.
///
///     _pulse = Tweens::Sequence({.autoKill = false, .pause = true})
///                  .Append(Tweens::To(LocalScaleOf(transform()), Vector3(1.5f), 0.3f))
///                  .Append(Tweens::To(LocalScaleOf(transform()), Vector3(1.0f), 0.7f));
class Tweens {
public:
    template <class T>
    static Tween To(TweenProperty<T> property, const std::type_identity_t<T>& value, float duration,
                    TweenOptions options = {}) {
        return Start(
            std::make_shared<PropertyTrack<T>>(std::move(property), value, duration, std::move(options)));
    }

    /// Sets the property to `value` now, and takes it back to what it was.
    template <class T>
    static Tween From(TweenProperty<T> property, const std::type_identity_t<T>& value, float duration,
                      TweenOptions options = {}) {
        return Start(Reversed(std::move(property), value, duration, std::move(options)));
    }

    /// As `From`, but it swings about its old value, once every `period` seconds, until it settles.
    template <class T>
    static Tween Shake(TweenProperty<T> property, const std::type_identity_t<T>& value, float duration,
                       float amplitude, float period, TweenOptions options = {}) {
        options.ease = EaseType::OutElastic;
        auto track = Reversed(std::move(property), value, duration, std::move(options));
        track->ShapeEase(amplitude, period);
        return Start(std::move(track));
    }

    /// Moves from where the property is along a smooth curve through `points`, which are never relative.
    static Tween Path(TweenProperty<Vector3> property, std::vector<Vector3> points, float duration,
                      TweenOptions options = {});

    /// An empty sequence, to be filled at once. Its `relative` and `ease` options mean nothing.
    static TweenSequence Sequence(TweenOptions options = {});

    /// Kills the tweens of that target's properties, and the sequences that hold one.
    static void Kill(const Tracked& target);
    static void KillId(int id);
    static void KillAll();

private:
    template <class T>
    static auto Reversed(TweenProperty<T> property, const T& value, float duration, TweenOptions options) {
        auto track =
            std::make_shared<PropertyTrack<T>>(std::move(property), value, duration, std::move(options));
        track->Reverse();
        return track;
    }

    static Tween Start(std::shared_ptr<TweenTrack> track);
};

} // namespace halvek
