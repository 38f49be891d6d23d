#pragma once

#include "engine/tween/tween_property.h"
#include "engine/tween/tween_track.h"

namespace halvek {

/// A tween of one property. It reads its start value when it first plays, and keeps it for every restart.
template <class T>
class PropertyTrack : public TweenTrack {
public:
    PropertyTrack(TweenProperty<T> property, const T& value, float duration, TweenOptions options)
        : TweenTrack(duration, std::move(options)), _property(std::move(property)), _end(value) {}

    /// Turns the tween round: the property jumps to the value now, and goes back to what it was.
    void Reverse() {
        Begin();
        std::swap(*_start, _end);
        Undo();
    }

    void ShapeEase(float amplitude, float period) {
        _amplitude = amplitude;
        _period = period;
    }

    bool Targets(Lifetime target) const override { return _property.target == target; }
    bool HasLostTarget() const override { return !_property.target.IsAlive(); }

protected:
    virtual T ValueAt(const T& start, float fraction) { return LerpUnclamped(start, _end, fraction); }

private:
    void Begin() {
        _start = _property.get();
        if (options().relative) _end = *_start + _end;
    }

    void Apply(double position) override {
        if (!_start) Begin();
        const float fraction = Ease(options().ease, static_cast<float>(position), 0.0f, 1.0f,
                                    static_cast<float>(duration()), _amplitude, _period);
        _property.set(position >= duration() ? _end : ValueAt(*_start, fraction));
    }

    void Undo() override {
        if (_start) _property.set(*_start);
    }

    TweenProperty<T> _property;
    std::optional<T> _start;
    T _end;
    float _amplitude = kDefaultEaseAmplitude;
    float _period = kDefaultEasePeriod;
};

} // namespace halvek
