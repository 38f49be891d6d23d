#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/handler.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace halvek {

using SimpleTweenEvent = Handler<void()>;

/// One segment of a `SimpleAnimationSequence`. The values are for the sequence's update callback alone.
template <class T>
struct SimpleAnimationTween {
    T StartValue{};
    T EndValue{};
    float Duration = 0.0f;
    EaseType Ease = EaseType::Linear;
    float Delay = 0.0f;
    float EaseOvershootOrAmplitude = kDefaultEaseAmplitude;
    float EasePeriod = kDefaultEasePeriod;
    SimpleTweenEvent OnComplete;

    /// The eased fraction `time` seconds after the segment began, delay included. It is 0 throughout the
    /// delay, also for a segment of no duration.
    float FractionAt(float time) const {
        if (time <= Delay || Duration <= 0.0f) return 0.0f;
        return halvek::Ease(Ease, time - Delay, 0.0f, 1.0f, Duration, EaseOvershootOrAmplitude, EasePeriod);
    }
};

/// A keyframe player that its owner steps. Fill segments with `SetTween`, say how many to play with
/// `InitTween`, and call `Update` until `IsComplete`. Segments are reused, so replaying allocates nothing.
template <class T>
class SimpleAnimationSequence {
public:
    /// Gets the eased fraction before and after a step, and the segment they belong to.
    using UpdateProperty = Handler<void(float, float, const SimpleAnimationTween<T>&)>;

    SimpleAnimationSequence() = default;
    SimpleAnimationSequence(UpdateProperty updateProperty, bool isFixedUpdate, int preloadCount)
        : _updateProperty(std::move(updateProperty)), _isFixedUpdate(isFixedUpdate) {
        GrowTo(preloadCount);
    }

    /// Starts over with segments 0 to `totalLength` - 1; 0 stops the sequence.
    void InitTween(int totalLength) {
        TweenIndex = 0;
        TweenLength = totalLength;
        _prevElapsedTime = _elapsedTime = 0.0f;
        ++_playCount;
    }

    void SetTween(int index, const T& startValue, const T& endValue, float duration, EaseType ease,
                  float delay = 0.0f, std::optional<float> easeOvershootOrAmplitude = {},
                  std::optional<float> easePeriod = {}, SimpleTweenEvent onCompletEvent = {}) {
        GrowTo(index + 1);
        TweenList.at(index) = {startValue,
                               endValue,
                               duration,
                               ease,
                               delay,
                               easeOvershootOrAmplitude.value_or(kDefaultEaseAmplitude),
                               easePeriod.value_or(kDefaultEasePeriod),
                               std::move(onCompletEvent)};
    }

    bool IsComplete() const { return TweenIndex >= TweenLength; }

    /// Moves on by one frame, or one fixed step. A segment's `OnComplete` comes before its last update.
    void Update() {
        if (IsComplete()) return;
        _prevElapsedTime = _elapsedTime;
        _elapsedTime += _isFixedUpdate ? Time::fixedDeltaTime() : Time::deltaTime();

        while (!IsComplete()) {
            // A copy, since a callback may add segments and so move the list.
            const SimpleAnimationTween<T> tween = TweenList.at(TweenIndex);
            const float end = tween.Duration + tween.Delay;
            if (_elapsedTime < end) {
                return _updateProperty(tween.FractionAt(_prevElapsedTime), tween.FractionAt(_elapsedTime),
                                       tween);
            }
            if (!Finish(tween)) return;
            _prevElapsedTime = 0.0f;
            _elapsedTime -= end;
            ++TweenIndex;
        }
    }

    int TweenIndex = 0;
    int TweenLength = 0;
    /// Held side by side, as every clone of a monster has eight sequences; the callbacks get copies.
    std::vector<SimpleAnimationTween<T>> TweenList;

private:
    void GrowTo(int count) {
        if (std::ssize(TweenList) < count) TweenList.resize(count);
    }

    /// Given a copy, as the callbacks may refill the segment. Returns false when they have started the
    /// sequence over; the new play then begins with the next step.
    bool Finish(const SimpleAnimationTween<T>& tween) {
        const unsigned play = _playCount;
        const float previous = tween.FractionAt(_prevElapsedTime);
        tween.OnComplete();
        _updateProperty(previous, 1.0f, tween);
        return play == _playCount;
    }

    UpdateProperty _updateProperty;
    float _prevElapsedTime = 0.0f;
    float _elapsedTime = 0.0f;
    bool _isFixedUpdate = false;
    unsigned _playCount = 0;
};

} // namespace halvek
