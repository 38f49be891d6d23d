/*
 * Splits a time into delay, loop number and position within the loop, and has the derived class
 * show that position before the callbacks run.
 */
#include "engine/tween/tween_track.h"

#include <algorithm>
#include <limits>

#include "engine/math/scalar.h"

namespace halvek {

TweenTrack::TweenTrack(double duration, TweenOptions options)
    : paused(options.pause), _options(std::move(options)), _duration(duration > 0.0 ? duration : 0.0) {}

int TweenTrack::LoopCount() const {
    // Loops of no length would never get anywhere.
    if (_options.loops < 0 && _duration > 0.0) return kEndlessLoops;
    return std::max(_options.loops, 1);
}

double TweenTrack::Length() const {
    if (LoopCount() == kEndlessLoops) return std::numeric_limits<double>::infinity();
    return _options.delay + _duration * LoopCount();
}

// With a delay of 0.5 and three loops of 1 second, time 2 has played 1.5, which is loop 1 at 0.5.
void TweenTrack::MoveTo(double time) {
    _time = std::min(time, Length());
    _complete = _time >= Length();
    const double played = _time - _options.delay;
    if (played < 0.0) return;

    if (_complete) {
        // Dividing here would name a loop past the last one, or divide by a duration of 0.
        ApplyLoop(LoopCount() - 1, _duration);
    } else {
        const std::int64_t loop = ToLong(played / _duration);
        ApplyLoop(loop, played - static_cast<double>(loop) * _duration);
    }
    if (!killed) _options.onUpdate();
    // `onUpdate` may have killed or restarted the tween; a restart clears `_complete`, so
    // `onComplete` stays silent then too.
    if (!killed && _complete) _options.onComplete();
}

void TweenTrack::ApplyLoop(std::int64_t loop, double played) {
    const bool yoyo = _options.loopType == LoopType::Yoyo;
    const auto position = [&](std::int64_t index, double time) {
        // Odd loops run backwards: 0.25 into a loop of 1 second shows 0.75.
        return yoyo && index % 2 == 1 ? _duration - time : time;
    };
    if (loop != _loop) {
        // The loop being left runs to its end first, so that no part of a sequence is skipped.
        Apply(position(_loop, _duration));
        if (!yoyo) Undo();
        _loop = loop;
    }
    Apply(position(loop, played));
}

void TweenTrack::Rewind() {
    _time = 0.0;
    _loop = 0;
    _complete = false;
    Undo();
}

} // namespace halvek
