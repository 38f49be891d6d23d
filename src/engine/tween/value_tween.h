#pragma once

#include "engine/tween/ease.h"

#include <algorithm>

namespace halvek {

/// An eased number that its owner steps by hand. It is a plain value: nothing schedules it, and it
/// allocates nothing. One made by default has already ended, at 0.
class ValueTween {
public:
    ValueTween() = default;
    ValueTween(float from, float to, float duration, EaseType ease = EaseType::Linear)
        : _from(from), _to(to), _duration(duration > 0.0f ? duration : 0.0f), _ease(ease) {}

    /// Moves on by `seconds`, never past the end, and returns by how much the value changed.
    float Advance(float seconds) {
        const float before = Value();
        _elapsed = std::clamp(_elapsed + seconds, 0.0f, _duration);
        return Value() - before;
    }

    float Value() const { return IsComplete() ? _to : Ease(_ease, _elapsed, _from, _to - _from, _duration); }
    bool IsComplete() const { return _elapsed >= _duration; }

private:
    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    EaseType _ease = EaseType::Linear;
};

} // namespace halvek
