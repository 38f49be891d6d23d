/*
 * Each call resolves its weak handle through `Lock`, which counts a killed track, or one whose
 * target is gone, as no track at all. The calls then do nothing, and `IsComplete` answers true.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/sequence_track.h"

namespace halvek {

std::shared_ptr<TweenTrack> Tween::Lock() const {
    std::shared_ptr<TweenTrack> track = _track.lock();
    return track && !track->killed && !track->HasLostTarget() ? track : nullptr;
}

bool Tween::IsRunning() const {
    const auto track = Lock();
    return track && !track->paused && !track->isComplete();
}

bool Tween::IsComplete() const {
    const auto track = Lock();
    return !track || track->isComplete();
}

void Tween::Pause() const {
    if (const auto track = Lock()) track->paused = true;
}

void Tween::Play() const {
    if (const auto track = Lock()) track->paused = false;
}

void Tween::Restart() const {
    if (const auto track = Lock()) {
        track->paused = false;
        track->Rewind();
    }
}

void Tween::Complete() const {
    const auto track = Lock();
    // A track already at its end is left alone, as moving it there again would repeat its
    // callbacks.
    if (track && !track->isComplete() && std::isfinite(track->Length())) track->MoveTo(track->Length());
}

void Tween::GoTo(float seconds) const {
    // With a delay of 0.5, going to 2 means a track time of 2.5. Negative seconds count as 0.
    if (const auto track = Lock()) track->MoveTo(track->options().delay + std::fmax(double{seconds}, 0.0));
}

void Tween::Kill() const {
    // This only marks the track; `Tweens` drops it from its list later.
    if (const auto track = Lock()) track->killed = true;
}

void Tween::SetTimeScale(float scale) const {
    if (const auto track = Lock()) track->timeScale = scale > 0.0f ? scale : 0.0f;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    const auto sequence = std::static_pointer_cast<SequenceTrack>(Lock());
    if (const auto step = tween.Lock(); step && sequence) sequence->Append(step);
    return *this;
}

} // namespace halvek
