#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvek {

class Skeleton;

/// What a timeline animates. Compact skeleton files store these numbers, so they never change.
enum class TimelineKind : std::uint8_t {
    Translate = 1,
    Rotate,
    Scale,
    Color,
    Attachment,
    Event,
    DrawOrder,
    Deform,
    FlipX,
    FlipY
};

/// One firing of an event.
struct SkeletonEvent {
    /// Index among the events of the skeleton data.
    int data = 0;
    int intValue = 0;
    float floatValue = 0;
    std::optional<std::string> stringValue;
};

/// The keys that animate one property of one bone or slot. Translation and rotation are offsets from the
/// setup pose, scale is a factor on it, and everything else is absolute.
class Timeline {
public:
    virtual ~Timeline() = default;

    TimelineKind Kind() const { return _kind; }
    /// Floats for each key in `frames`.
    int Stride() const { return _stride; }
    int FrameCount() const { return static_cast<int>(frames.size()) / _stride; }
    float TimeOf(int frame) const { return frames[frame * _stride]; }
    /// Sets a key's time and values.
    void SetFrame(int frame, float time, std::initializer_list<float> values = {});

    /// Moves the pose towards the keyed one; `alpha` 1 is all the way.
    virtual void Apply(Skeleton& skeleton, float time, float alpha) const = 0;
    /// Moves what this timeline animates towards the setup pose.
    virtual void Restore(Skeleton& skeleton, float alpha) const = 0;

    /// A copy, with linear curves, of the keys before `time` and then the last key repeated at `time`.
    std::unique_ptr<Timeline> CopyHeldUntil(float time) const;

    /// Index of the bone or slot, for the kinds that have one.
    int target;
    /// For each key its time and then its values, in order of time.
    std::vector<float> frames;

protected:
    static constexpr int kBeforeFirstFrame = -1;

    Timeline(TimelineKind kind, int stride, int target, int frameCount);

    /// The last key at or before a time.
    int FrameAt(float time) const;

    /// Grows or cuts a list of one value a key so that its last value is number `frame`.
    template <class T>
    static void MoveLast(std::vector<T>& values, int frame) {
        T last = values.back();
        values.resize(frame);
        values.push_back(std::move(last));
    }

private:
    virtual std::unique_ptr<Timeline> Clone() const = 0;
    /// Brings whatever is kept beside `frames` in line, now that the last key is number `frame`.
    virtual void OnLastFrameMoved(int /*frame*/) {}

    TimelineKind _kind;
    int _stride;
};

/// A timeline whose values run from key to key along a curve.
class CurveTimeline : public Timeline {
public:
    /// A segment's first float marks it linear or stepped; else its six are a Bézier's forward differences.
    static constexpr int kCurveSize = 6;
    static constexpr float kLinear = 0;
    static constexpr float kStepped = -1;

    void SetStepped(int segment);
    void SetBezier(int segment, float cx1, float cy1, float cx2, float cy2);
    /// How far the value has come when `fraction` of a segment's time has passed.
    float CurveFraction(int segment, float fraction) const;

    std::vector<float> curves;

protected:
    CurveTimeline(TimelineKind kind, int stride, int target, int frameCount);

    /// The values of the two keys around a time, and how far between them it lies.
    struct Span {
        const float* from;
        const float* to;
        float fraction;

        float operator[](int index) const { return from[index] + (to[index] - from[index]) * fraction; }
    };
    Span SpanAt(float time) const;

private:
    void OnLastFrameMoved(int frame) override;
};

// Inline, as every timeline asks for its span each frame, and the calls cost as much as the search.
inline int Timeline::FrameAt(float time) const {
    // Timelines have a handful of keys, where a scan beats a binary search. The list and the stride are held
    // in locals, which the compiler would otherwise fetch again for every key.
    const float* keys = frames.data();
    const size_t count = frames.size();
    const auto stride = static_cast<size_t>(_stride);
    int frame = kBeforeFirstFrame;
    for (size_t i = 0; i < count && keys[i] <= time; i += stride) ++frame;
    return frame;
}

inline CurveTimeline::Span CurveTimeline::SpanAt(float time) const {
    // The scan of `FrameAt`, which ends on the key after the span, so that neither key is looked up again.
    const float* const first = frames.data();
    const float* const end = first + frames.size();
    const auto stride = static_cast<size_t>(Stride());
    const float* next = first;
    int frame = kBeforeFirstFrame;
    for (; next < end && *next <= time; next += stride) ++frame;
    if (frame == kBeforeFirstFrame) return {first + 1, first + 1, 0};
    const float* const key = next - stride;
    if (next == end) return {key + 1, key + 1, 0};
    return {key + 1, next + 1, CurveFraction(frame, (time - *key) / (*next - *key))};
}

} // namespace halvek
