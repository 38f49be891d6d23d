#pragma once

#include "engine/skeleton/timeline.h"

namespace halvek {

/// A named set of timelines.
struct Animation {
    /// Poses a skeleton as it is `time` seconds in; `alpha` below 1 blends with the pose it has.
    void Apply(Skeleton& skeleton, float time, bool loop, float alpha = 1) const;
    /// Returns everything that this animation keys to the setup pose.
    void Restore(Skeleton& skeleton) const;
    /// Appends the events that lie after `lastTime` and up to `time`.
    void CollectEvents(float lastTime, float time, bool loop, std::vector<SkeletonEvent>& fired) const;
    /// Whether this animation keys the same property as a timeline does.
    bool Keys(const Timeline& other) const;

    std::string name;
    float duration = 0;
    std::vector<std::unique_ptr<Timeline>> timelines;
};

} // namespace halvek
