/*
 * Lays tweens end to end on one time line and moves whichever step covers the given position.
 * Going forward finishes each step passed on the way, and going back rewinds the later steps, last
 * one first. `_current` carries the place from one move to the next.
 */
#include "engine/tween/sequence_track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace halvek {

void SequenceTrack::Append(std::shared_ptr<TweenTrack> track) {
    if (std::isinf(track->Length())) throw std::invalid_argument("an endless tween cannot join a sequence");
    track->inSequence = true;
    const double start = duration();
    // The length counts the step's own delay and loops: a delay of 0.5 and two loops of 1 second
    // take up 2.5 seconds.
    SetDuration(start + track->Length());
    _steps.push_back({std::move(track), start, duration()});
}

bool SequenceTrack::Targets(Lifetime target) const {
    return std::ranges::any_of(_steps, [&](const Step& step) { return step.track->Targets(target); });
}

bool SequenceTrack::HasLostTarget() const {
    return std::ranges::any_of(_steps, [](const Step& step) { return step.track->HasLostTarget(); });
}

void SequenceTrack::Apply(double position) {
    if (_steps.empty()) return;
    while (_current > 0 && position < _steps[_current].start) _steps[_current--].track->Rewind();

    // A step's callbacks may kill or restart the sequence, which ends this move.
    const double movingTo = time();
    while (!killed && time() == movingTo) {
        const std::size_t index = _current;
        TweenTrack& track = *_steps[index].track;
        if (position < _steps[index].end) return track.MoveTo(position - _steps[index].start);

        const bool isLast = index + 1 == _steps.size();
        // This comes before the step's callbacks, so that a restart from one of them leaves
        // `_current` at 0.
        if (!isLast) ++_current;
        if (!track.isComplete()) track.MoveTo(track.Length());
        if (isLast) return;
    }
}

void SequenceTrack::Undo() {
    if (_steps.empty()) return;
    while (_current > 0) _steps[_current--].track->Rewind();
    _steps.front().track->Rewind();
}

} // namespace halvek
