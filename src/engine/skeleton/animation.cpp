/*
 * Runs a set of timelines against a skeleton: posing it at a time, returning the keyed properties
 * to setup, and gathering the events passed between two times. A looping clock may run past the
 * duration and is folded into a single pass here.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/timelines.h"

namespace halvek {

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    if (loop && duration > 0) time = std::fmod(time, duration);
    ApplyTimelines(timelines, skeleton, time, alpha);
}

void Animation::Restore(Skeleton& skeleton) const {
    for (const auto& timeline : timelines) timeline->Restore(skeleton, 1);
}

void Animation::CollectEvents(float lastTime, float time, bool loop,
                              std::vector<SkeletonEvent>& fired) const {
    const bool repeats = loop && duration > 0;
    const bool wrapped =
        repeats && std::floor(time / duration) > std::floor(std::max(lastTime, 0.0f) / duration);
    if (repeats) time = std::fmod(time, duration);
    if (repeats && lastTime > 0) lastTime = std::fmod(lastTime, duration);

    for (const auto& timeline : timelines) {
        if (timeline->Kind() != TimelineKind::Event) continue;
        const auto& events = static_cast<const EventTimeline&>(*timeline);
        // With a duration of 2, going from 1.9 to 2.1 collects the tail after 1.9 and then the
        // head up to 0.1. The head starts at -1 so that events keyed at 0 are included.
        if (wrapped) events.Collect(lastTime, duration, fired);
        events.Collect(wrapped ? -1 : lastTime, time, fired);
    }
}

bool Animation::Keys(const Timeline& other) const {
    return std::ranges::any_of(timelines, [&](const auto& timeline) {
        return timeline->Kind() == other.Kind() && timeline->target == other.target;
    });
}

} // namespace halvek
