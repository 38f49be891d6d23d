#pragma once

#include <functional>
#include <map>

#include "engine/skeleton/skeleton.h"

namespace halvek {

/// How long the animations of one figure take to blend into each other.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<SkeletonData> skeletonData)
        : _skeletonData(std::move(skeletonData)) {}

    const std::shared_ptr<SkeletonData>& Data() const { return _skeletonData; }

    /// Throws when the skeleton lacks either animation.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(const Animation& from, const Animation& to) const;

    float defaultMix = 0;

private:
    std::shared_ptr<SkeletonData> _skeletonData;
    std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

/// An animation that is playing on a track, or waiting its turn there.
struct TrackEntry {
    std::shared_ptr<const Animation> animation;
    bool loop = false;
    float time = 0;
    /// The time last applied; negative before the first, so that events keyed at 0 fire.
    float lastTime = -1;
    float endTime = 0;
    float timeScale = 1;
    /// While queued: the predecessor's time at which this one starts.
    float delay = 0;
    std::unique_ptr<TrackEntry> next;
};

/// Plays animations on tracks, each track laid over those before it. On track 0, whatever an animation
/// moved and its successor does not key returns to the setup pose. An animation that has ended is applied
/// a last time and then leaves its track, so an entry is valid only until the state next changes.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationStateData> data);

    /// Plays an animation now and drops the track's queue. Throws for a name the skeleton lacks.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after its predecessor does or, with a delay of 0 or
    /// less, that long after the predecessor ends. On an empty track it starts at once.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Leaves the skeleton posed as it is.
    void ClearTrack(int track);
    void ClearTracks();

    /// None when the track is empty.
    TrackEntry* GetCurrent(int track);
    /// Whether any track has an entry that loops, has a successor or has not reached its end.
    bool IsActive() const;

    void Update(float seconds);
    void Apply(Skeleton& skeleton);

    float timeScale = 1;
    /// Called whenever an animation becomes the current one of its track.
    std::function<void(int track)> onStart;
    /// Called after a pose has been applied, for each event that was passed.
    std::function<void(const SkeletonEvent&)> onEvent;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        /// What `current` is blending out of or, on an empty track, what last ended there.
        std::unique_ptr<TrackEntry> previous;
        float mixTime = 0;
        float mixDuration = 0;
    };

    std::unique_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop) const;
    Track& TrackAt(int index);
    void Start(int index, std::unique_ptr<TrackEntry> entry);
    void Discard(int index, std::unique_ptr<TrackEntry>& entry);
    void ApplyTrack(int index, Skeleton& skeleton);
    void ApplyMix(int index, Skeleton& skeleton) const;

    std::shared_ptr<const AnimationStateData> _data;
    std::vector<Track> _tracks;
    /// Animations gone from track 0 whose last pose may still be on the skeleton.
    std::vector<std::shared_ptr<const Animation>> _departed;
    std::vector<SkeletonEvent> _fired;
};

} // namespace halvek
