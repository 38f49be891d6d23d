#include "engine/skeleton/timelines.h"

#include <algorithm>
#include <stdexcept>

#include "engine/skeleton/skeleton.h"

namespace halvek {
namespace {

void BlendPose(float& value, float target, float alpha) {
    value = alpha >= 1 ? target : value + (target - value) * alpha;
}

/// Blends the short way round, so that leaving a spin does not unwind it.
void BlendAngle(float& degrees, float target, float alpha) {
    degrees = alpha >= 1 ? target : degrees + DeltaAngle(degrees, target) * alpha;
}

void BlendPose(Color& color, const Color& target, float alpha) {
    BlendPose(color.r, target.r, alpha);
    BlendPose(color.g, target.g, alpha);
    BlendPose(color.b, target.b, alpha);
    BlendPose(color.a, target.a, alpha);
}

} // namespace

void TranslateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    Bone& bone = skeleton.bones[target];
    const Span offset = SpanAt(time);
    BlendPose(bone.x, bone.data->x + offset[0], alpha);
    BlendPose(bone.y, bone.data->y + offset[1], alpha);
}

void TranslateTimeline::Restore(Skeleton& skeleton, float alpha) const {
    Bone& bone = skeleton.bones[target];
    BlendPose(bone.x, bone.data->x, alpha);
    BlendPose(bone.y, bone.data->y, alpha);
}

void RotateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    Bone& bone = skeleton.bones[target];
    BlendAngle(bone.rotation, bone.data->rotation + SpanAt(time)[0], alpha);
}

void RotateTimeline::Restore(Skeleton& skeleton, float alpha) const {
    Bone& bone = skeleton.bones[target];
    BlendAngle(bone.rotation, bone.data->rotation, alpha);
}

void ScaleTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    Bone& bone = skeleton.bones[target];
    const Span factor = SpanAt(time);
    BlendPose(bone.scaleX, bone.data->scaleX * factor[0], alpha);
    BlendPose(bone.scaleY, bone.data->scaleY * factor[1], alpha);
}

void ScaleTimeline::Restore(Skeleton& skeleton, float alpha) const {
    Bone& bone = skeleton.bones[target];
    BlendPose(bone.scaleX, bone.data->scaleX, alpha);
    BlendPose(bone.scaleY, bone.data->scaleY, alpha);
}

void ColorTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    const Span channel = SpanAt(time);
    // A curve that overshoots must not wrap a colour byte around.
    const auto clamped = [&](int index) { return std::clamp(channel[index], 0.0f, 1.0f); };
    BlendPose(skeleton.slots[target].color, Color{clamped(0), clamped(1), clamped(2), clamped(3)}, alpha);
}

void ColorTimeline::Restore(Skeleton& skeleton, float alpha) const {
    Slot& slot = skeleton.slots[target];
    BlendPose(slot.color, slot.data->color, alpha);
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    const int frame = FrameAt(time);
    if (frame == kBeforeFirstFrame) return Restore(skeleton, alpha);
    skeleton.SetAttachment(target, attachmentNames[frame]);
}

void AttachmentTimeline::Restore(Skeleton& skeleton, float) const {
    skeleton.SetAttachment(target, skeleton.slots[target].data->attachmentName);
}

void EventTimeline::Collect(float lastTime, float time, std::vector<SkeletonEvent>& fired) const {
    for (int frame = FrameAt(lastTime) + 1; frame <= FrameAt(time); ++frame) fired.push_back(events[frame]);
}

void DrawOrderTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    const int frame = FrameAt(time);
    if (frame == kBeforeFirstFrame || drawOrders[frame].empty()) return Restore(skeleton, alpha);
    const std::vector<int>& order = drawOrders[frame];
    // The readers give every order a place for each slot, and the skeleton's has no room for another size.
    if (order.size() != skeleton.drawOrder.size())
        throw std::logic_error("a draw order must place every slot");
    std::ranges::copy(order, skeleton.drawOrder.begin());
}

void DrawOrderTimeline::Restore(Skeleton& skeleton, float) const {
    skeleton.SetDrawOrderToSetupPose();
}

void FlipXTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    const int frame = FrameAt(time);
    if (frame == kBeforeFirstFrame) return Restore(skeleton, alpha);
    skeleton.bones[target].flipX = frames[frame * Stride() + 1] != 0;
}

void FlipXTimeline::Restore(Skeleton& skeleton, float) const {
    Bone& bone = skeleton.bones[target];
    bone.flipX = bone.data->flipX;
}

namespace {

/// Flattened, so that the calls by kind take in the timelines' work. For `kWhole` those take an alpha of 1,
/// which they treat as they treat any alpha of 1 or more.
template <bool kWhole>
[[gnu::flatten]] void ApplyEach(std::span<const std::unique_ptr<Timeline>> timelines, Skeleton& skeleton,
                                float time, float givenAlpha) {
    const float alpha = kWhole ? 1.0f : givenAlpha;
    for (const auto& timeline : timelines) {
        // Each kind has one class, and the classes are final.
        switch (timeline->Kind()) {
            case TimelineKind::Rotate:
                static_cast<const RotateTimeline&>(*timeline).Apply(skeleton, time, alpha);
                break;
            case TimelineKind::Translate:
                static_cast<const TranslateTimeline&>(*timeline).Apply(skeleton, time, alpha);
                break;
            case TimelineKind::Scale:
                static_cast<const ScaleTimeline&>(*timeline).Apply(skeleton, time, alpha);
                break;
            default: timeline->Apply(skeleton, time, givenAlpha);
        }
    }
}

} // namespace

void ApplyTimelines(std::span<const std::unique_ptr<Timeline>> timelines, Skeleton& skeleton, float time,
                    float alpha) {
    // Every timeline sets its keyed pose outright at an alpha of 1 or more, which is nearly always, and
    // the walk that knows so leaves out a test for each value.
    if (alpha >= 1) return ApplyEach<true>(timelines, skeleton, time, alpha);
    ApplyEach<false>(timelines, skeleton, time, alpha);
}

} // namespace halvek
