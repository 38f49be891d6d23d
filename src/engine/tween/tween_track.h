#pragma once

#include <cstdint>

#include "engine/tween/tween_options.h"

namespace halvek {

/// The inside of a tween: its place in time through the delay and the loops, and its callbacks. What a
/// position within one loop means is left to the derived class. Game code holds a `Tween` instead.
class TweenTrack {
public:
    TweenTrack(double duration, TweenOptions options);
    virtual ~TweenTrack() = default;

    const TweenOptions& options() const { return _options; }
    double duration() const { return _duration; }
    /// The delay and all loops; infinite for an endless tween.
    double Length() const;
    double time() const { return _time; }
    bool isComplete() const { return _complete; }

    /// Shows the state at `time`, delay included, and runs the callbacks.
    void MoveTo(double time);
    /// Goes back to before the start, without callbacks.
    void Rewind();

    virtual bool Targets(Lifetime target) const = 0;
    virtual bool HasLostTarget() const = 0;

    float timeScale = 1.0f;
    bool paused = false;
    bool killed = false;
    /// A part of a sequence is moved by that sequence alone.
    bool inSequence = false;

protected:
    /// Shows the state `position` seconds into a loop.
    virtual void Apply(double position) = 0;
    /// Puts back the start values, if they have been read yet.
    virtual void Undo() = 0;

    void SetDuration(double duration) { _duration = duration; }

private:
    int LoopCount() const;
    void ApplyLoop(std::int64_t loop, double played);

    TweenOptions _options;
    double _duration;
    double _time = 0.0;
    std::int64_t _loop = 0;
    bool _complete = false;
};

} // namespace halvek
