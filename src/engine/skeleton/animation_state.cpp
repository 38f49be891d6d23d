/*
 * Drives animations on numbered tracks in two steps: Update moves the clocks, ends blends and
 * starts queued entries, and Apply then poses the skeleton and reports the events passed. An entry
 * goes from the queue to current and, when replaced, to previous, where it plays on until the
 * blend is over. What leaves track 0 is remembered, so that a later Apply can return its
 * properties to the setup pose before the tracks are applied.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace halvek {
namespace {

/// Beyond this a looping entry's clock is wound back, before a float grows too coarse to add a frame to.
constexpr float kLongestLoopTime = 1000;

std::shared_ptr<const Animation> RequireAnimation(const SkeletonData& data, std::string_view name) {
    if (auto animation = data.FindAnimation(name)) return animation;
    throw std::invalid_argument("the skeleton has no animation \"" + std::string(name) + "\"");
}

void AdvanceEntry(TrackEntry& entry, float seconds) {
    entry.time += seconds * entry.timeScale;
    // Only whole passes are taken off: with an end time of 4, a last time of 1001 and a time of
    // 1001.5 become 1 and 1.5. An entry with a successor is left alone, as the successor's delay
    // is measured on this clock.
    if (entry.loop && !entry.next && entry.lastTime > kLongestLoopTime && entry.endTime > 0) {
        const float wholeLoops = entry.lastTime - std::fmod(entry.lastTime, entry.endTime);
        entry.time -= wholeLoops;
        entry.lastTime -= wholeLoops;
    }
}

bool HasEnded(const TrackEntry& entry) {
    return !entry.loop && !entry.next && entry.time >= entry.endTime;
}

} // namespace

void AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
    // The pair has a direction: a mix set from one animation to another does not hold for the way
    // back.
    _mixes[{RequireAnimation(*_skeletonData, from).get(), RequireAnimation(*_skeletonData, to).get()}] =
        duration;
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
    const auto found = _mixes.find({&from, &to});
    return found == _mixes.end() ? defaultMix : found->second;
}

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data) : _data(std::move(data)) {
    if (!_data || !_data->Data()) throw std::invalid_argument("an animation state needs skeleton data");
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    std::unique_ptr<TrackEntry> entry = MakeEntry(name, loop);
    TrackEntry& started = *entry;
    Start(track, std::move(entry));
    return started;
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntry* last = GetCurrent(track);
    if (!last) return SetAnimation(track, name, loop);
    while (last->next) last = last->next.get();

    last->next = MakeEntry(name, loop);
    // A predecessor of 2 seconds, a mix of 0.3 and a delay of 0 give 1.7, so at normal speed the
    // blend ends together with the predecessor. For a looping one, the end of its first pass
    // counts.
    if (delay <= 0) delay += last->endTime - _data->GetMix(*last->animation, *last->next->animation);
    last->next->delay = delay;
    return *last->next;
}

void AnimationState::ClearTrack(int track) {
    Discard(track, TrackAt(track).previous);
    Discard(track, TrackAt(track).current);
}

void AnimationState::ClearTracks() {
    for (int index = 0; index < std::ssize(_tracks); ++index) ClearTrack(index);
}

TrackEntry* AnimationState::GetCurrent(int track) {
    return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].current.get() : nullptr;
}

bool AnimationState::IsActive() const {
    return std::ranges::any_of(_tracks,
                               [](const Track& track) { return track.current && !HasEnded(*track.current); });
}

void AnimationState::Update(float seconds) {
    seconds *= timeScale;
    for (int index = 0; index < std::ssize(_tracks); ++index) {
        Track& track = _tracks[index];
        if (!track.current) continue;

        TrackEntry& entry = *track.current;
        AdvanceEntry(entry, seconds);
        if (track.previous) {
            AdvanceEntry(*track.previous, seconds);
            track.mixTime += seconds;
            if (track.mixTime >= track.mixDuration || HasEnded(entry)) Discard(index, track.previous);
        }
        if (entry.next && entry.time >= entry.next->delay) {
            // The successor takes over the overshoot: due at 2 and reached at 2.05, it starts at
            // 0.05. The limit of one step matters when it was queued after its delay had already
            // passed.
            entry.next->time = std::min(entry.time - entry.next->delay, seconds * entry.timeScale);
            Start(index, std::move(entry.next));
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (GetCurrent(0)) {
        // The old properties go back only once track 0 has something to play; until then the last
        // pose stays. Done after the tracks, this would undo their new pose.
        for (const auto& animation : _departed) animation->Restore(skeleton);
        _departed.clear();
    }
    for (int index = 0; index < std::ssize(_tracks); ++index) ApplyTrack(index, skeleton);

    // A handler may change the tracks, so none is called until they have all been applied.
    if (_fired.empty()) return;
    for (const SkeletonEvent& event : std::exchange(_fired, {})) onEvent(event);
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(std::string_view name, bool loop) const {
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = RequireAnimation(*_data->Data(), name);
    entry->loop = loop;
    entry->endTime = entry->animation->duration;
    return entry;
}

AnimationState::Track& AnimationState::TrackAt(int index) {
    if (index >= std::ssize(_tracks)) _tracks.resize(index + 1);
    return _tracks.at(index);
}

void AnimationState::Start(int index, std::unique_ptr<TrackEntry> entry) {
    Track& track = TrackAt(index);
    if (track.current) {
        Discard(index, track.previous);
        track.previous = std::move(track.current);
        // A successor started by Update has been moved out by now, so this drops a queue only when
        // SetAnimation cuts in.
        track.previous->next.reset();
    }
    track.current = std::move(entry);
    track.mixTime = 0;
    track.mixDuration =
        track.previous ? _data->GetMix(*track.previous->animation, *track.current->animation) : 0;
    if (track.mixDuration <= 0) Discard(index, track.previous);
    // Called last, since the handler may change the tracks and so invalidate `track`.
    if (onStart) onStart(index);
}

void AnimationState::Discard(int index, std::unique_ptr<TrackEntry>& entry) {
    // Holding the animation itself keeps its timelines alive for Restore after the entry is gone.
    if (entry && index == 0 && std::ranges::find(_departed, entry->animation) == _departed.end()) {
        _departed.push_back(entry->animation);
    }
    entry.reset();
}

void AnimationState::ApplyTrack(int index, Skeleton& skeleton) {
    Track& track = _tracks[index];
    if (!track.current) return;

    TrackEntry& entry = *track.current;
    if (track.previous) {
        ApplyMix(index, skeleton);
    } else {
        entry.animation->Apply(skeleton, entry.time, entry.loop);
    }
    if (onEvent) entry.animation->CollectEvents(entry.lastTime, entry.time, entry.loop, _fired);
    entry.lastTime = entry.time;

    if (!HasEnded(entry)) return;
    // This has to precede the move, which would destroy the old predecessor without noting it in
    // _departed.
    Discard(index, track.previous);
    // Only on the lowest track is the last pose still showing when the next animation starts.
    if (index == 0) track.previous = std::move(track.current);
    track.current.reset();
}

void AnimationState::ApplyMix(int index, Skeleton& skeleton) const {
    const Track& track = _tracks[index];
    const TrackEntry& from = *track.previous;
    const TrackEntry& to = *track.current;
    // The duration is above 0 here, since Start drops the predecessor otherwise. At 0.1 of 0.4
    // seconds alpha is 0.25.
    const float alpha = track.mixTime / track.mixDuration;

    // Properties that only the new animation keys must blend from the setup pose; without this
    // they would blend from the last frame's result.
    if (index == 0) to.animation->Restore(skeleton);
    from.animation->Apply(skeleton, from.time, from.loop);
    if (index == 0) {
        for (const auto& timeline : from.animation->timelines) {
            if (!to.animation->Keys(*timeline)) timeline->Restore(skeleton, alpha);
        }
    }
    to.animation->Apply(skeleton, to.time, to.loop, alpha);
}

} // namespace halvek
