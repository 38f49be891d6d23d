/*
 * Thins curve and attachment timelines in place. FindIdleKeys first collects the numbers of the
 * keys to drop, then DropGroups takes the same keys out of each parallel array, which must stay in
 * step.
 */
#include "framework/skeleton/skeleton_lesser.h"

#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/timelines.h"

namespace halvek {
namespace {

// The kept elements go into a new vector first, because the view still reads from values while it
// is walked.
template <class T>
void DropGroups(std::vector<T>& values, std::span<const int> indexes, int groupSize, int indexOffset) {
    auto kept = SkeletonLesser::RemoveElements(values, indexes, groupSize, indexOffset);
    values = std::vector<T>(kept.begin(), kept.end());
}

/// `valuesOf(frame)` gives something comparable.
template <class ValuesOf>
std::vector<int> FindIdleKeys(const Timeline& timeline, ValuesOf valuesOf) {
    // The first and last keys always stay. Neighbours are compared as they were before any
    // removal, so four equal keys lose 1 and 2 and keep 0 and 3. The numbers come out ascending,
    // as RemoveElements needs.
    std::vector<int> idle;
    for (int frame = 1; frame + 1 < timeline.FrameCount(); ++frame) {
        if (std::ranges::equal(valuesOf(frame), valuesOf(frame - 1)) &&
            std::ranges::equal(valuesOf(frame), valuesOf(frame + 1))) {
            idle.push_back(frame);
        }
    }
    return idle;
}

// Offset -1 numbers the first curve group 1, so dropping key 2 removes the second group.
void LessCurveKeys(CurveTimeline& timeline) {
    const std::vector<int> idle = FindIdleKeys(timeline, [&](int frame) {
        return std::span(timeline.frames).subspan(frame * timeline.Stride() + 1, timeline.Stride() - 1);
    });
    // The segment that leads into a key goes with it.
    DropGroups(timeline.curves, idle, CurveTimeline::kCurveSize, -1);
    DropGroups(timeline.frames, idle, timeline.Stride(), 0);
}

void LessAttachmentKeys(AttachmentTimeline& timeline) {
    const std::vector<int> idle =
        FindIdleKeys(timeline, [&](int frame) { return std::string_view(timeline.attachmentNames[frame]); });
    DropGroups(timeline.frames, idle, timeline.Stride(), 0);
    DropGroups(timeline.attachmentNames, idle, 1, 0);
}

} // namespace

void SkeletonLesser::LessAnimation(SkeletonData& data) {
    for (const auto& animation : data.animations) {
        for (const auto& timeline : animation->timelines) {
            if (auto* curved = dynamic_cast<CurveTimeline*>(timeline.get())) LessCurveKeys(*curved);
            if (auto* swaps = dynamic_cast<AttachmentTimeline*>(timeline.get())) LessAttachmentKeys(*swaps);
        }
    }
}

} // namespace halvek
