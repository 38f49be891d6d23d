#pragma once

#include "engine/skeleton/timeline.h"

#include <span>

namespace halvek {

/// Keys of time, x and y.
class TranslateTimeline final : public CurveTimeline {
public:
    TranslateTimeline(int bone, int frameCount)
        : CurveTimeline(TimelineKind::Translate, 3, bone, frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<TranslateTimeline>(*this); }
};

/// Keys of time and degrees. Angles are not wrapped, so a key of 720 is two turns.
class RotateTimeline final : public CurveTimeline {
public:
    RotateTimeline(int bone, int frameCount) : CurveTimeline(TimelineKind::Rotate, 2, bone, frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<RotateTimeline>(*this); }
};

/// Keys of time and the factors for x and y.
class ScaleTimeline final : public CurveTimeline {
public:
    ScaleTimeline(int bone, int frameCount) : CurveTimeline(TimelineKind::Scale, 3, bone, frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<ScaleTimeline>(*this); }
};

/// Keys of time, red, green, blue and alpha.
class ColorTimeline final : public CurveTimeline {
public:
    ColorTimeline(int slot, int frameCount) : CurveTimeline(TimelineKind::Color, 5, slot, frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<ColorTimeline>(*this); }
};

/// Swaps what a slot shows.
class AttachmentTimeline final : public Timeline {
public:
    AttachmentTimeline(int slot, int frameCount)
        : Timeline(TimelineKind::Attachment, 1, slot, frameCount), attachmentNames(frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

    /// One for each key; empty for none.
    std::vector<std::string> attachmentNames;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<AttachmentTimeline>(*this); }
    void OnLastFrameMoved(int frame) override { MoveLast(attachmentNames, frame); }
};

/// Fires an event at each key, and leaves the pose alone.
class EventTimeline final : public Timeline {
public:
    explicit EventTimeline(int frameCount)
        : Timeline(TimelineKind::Event, 1, 0, frameCount), events(frameCount) {}

    void Apply(Skeleton&, float, float) const override {}
    void Restore(Skeleton&, float) const override {}
    /// Appends the events keyed after `lastTime` and up to `time`.
    void Collect(float lastTime, float time, std::vector<SkeletonEvent>& fired) const;

    std::vector<SkeletonEvent> events;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<EventTimeline>(*this); }
    void OnLastFrameMoved(int frame) override { MoveLast(events, frame); }
};

/// Reorders the slots.
class DrawOrderTimeline final : public Timeline {
public:
    explicit DrawOrderTimeline(int frameCount)
        : Timeline(TimelineKind::DrawOrder, 1, 0, frameCount), drawOrders(frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

    /// For each key the slot indexes from back to front; empty for the setup order.
    std::vector<std::vector<int>> drawOrders;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<DrawOrderTimeline>(*this); }
    void OnLastFrameMoved(int frame) override { MoveLast(drawOrders, frame); }
};

/// Keys of time and 0 or 1.
class FlipXTimeline final : public Timeline {
public:
    FlipXTimeline(int bone, int frameCount) : Timeline(TimelineKind::FlipX, 2, bone, frameCount) {}

    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    void Restore(Skeleton& skeleton, float alpha) const override;

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<FlipXTimeline>(*this); }
};

/// Files can hold these, but without meshes there is nothing to deform.
class DeformTimeline final : public Timeline {
public:
    explicit DeformTimeline(int frameCount) : Timeline(TimelineKind::Deform, 1, 0, frameCount) {}

    void Apply(Skeleton&, float, float) const override {}
    void Restore(Skeleton&, float) const override {}

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<DeformTimeline>(*this); }
};

/// Files keep neither its bone nor its keys, so it does nothing.
class FlipYTimeline final : public Timeline {
public:
    explicit FlipYTimeline(int frameCount) : Timeline(TimelineKind::FlipY, 2, 0, frameCount) {}

    void Apply(Skeleton&, float, float) const override {}
    void Restore(Skeleton&, float) const override {}

private:
    std::unique_ptr<Timeline> Clone() const override { return std::make_unique<FlipYTimeline>(*this); }
};

/// Applies each timeline as its own `Apply` does. Those of bones, which make up most of an animation, are
/// called by their kind rather than through the table, so that their work is inlined here.
void ApplyTimelines(std::span<const std::unique_ptr<Timeline>> timelines, Skeleton& skeleton, float time,
                    float alpha);

} // namespace halvek
