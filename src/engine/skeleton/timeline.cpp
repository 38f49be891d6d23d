/*
 * Fills the flat key lists that timelines play back, trims copies of them, and evaluates the
 * easing between two keys. A key takes one stride of floats in `frames`, its time first, while a
 * curve timeline keeps six more floats in `curves` for each gap between keys. The constructors
 * size both lists, so the setters only write into places that exist. `CurveFraction` later reads
 * back what `SetStepped` and `SetBezier` stored.
 */
#include "engine/skeleton/timeline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace halvek {
namespace {

constexpr int kBezierPieces = 10;

} // namespace

Timeline::Timeline(TimelineKind kind, int stride, int target, int frameCount)
    : target(target), _kind(kind), _stride(stride) {
    // For the curve kinds, `SpanAt` points at the first key's values even before that key's time,
    // so they need at least one.
    const bool mayBeKeyless = kind == TimelineKind::Deform || kind == TimelineKind::FlipY;
    if (frameCount < (mayBeKeyless ? 0 : 1)) throw std::invalid_argument("a timeline needs a key");
    frames.resize(static_cast<size_t>(frameCount) * stride);
}

void Timeline::SetFrame(int frame, float time, std::initializer_list<float> values) {
    size_t index = static_cast<size_t>(frame) * _stride;
    frames.at(index) = time;
    for (float value : values) frames.at(++index) = value;
}

std::unique_ptr<Timeline> Timeline::CopyHeldUntil(float time) const {
    std::unique_ptr<Timeline> copy = Clone();
    if (frames.empty()) return copy;
    int kept = 0;
    while (kept < FrameCount() && TimeOf(kept) < time) ++kept;
    // With keys at 0, 1 and 2 and a `time` of 1.5, the first two stay and the values of the third
    // follow at 1.5.
    copy->frames.resize(kept * _stride);
    copy->frames.push_back(time);
    copy->frames.insert(copy->frames.end(), frames.end() - (_stride - 1), frames.end());
    copy->OnLastFrameMoved(kept);
    return copy;
}

CurveTimeline::CurveTimeline(TimelineKind kind, int stride, int target, int frameCount)
    : Timeline(kind, stride, target, frameCount),
      curves(static_cast<size_t>(std::max(frameCount - 1, 0)) * kCurveSize, kLinear) {}

void CurveTimeline::SetStepped(int segment) {
    curves.at(segment * kCurveSize) = kStepped;
}

void CurveTimeline::SetBezier(int segment, float cx1, float cy1, float cx2, float cy2) {
    constexpr float s = 1.0f / kBezierPieces;
    const auto setAxis = [&](int axis, float c1, float c2) {
        // The curve runs from (0, 0) to (1, 1). Control points at 1/3 and 2/3 make `square` and
        // `cube` zero, leaving ten equal steps of 0.1.
        const float square = (c2 - 2 * c1) * s * s;
        const float cube = (3 * (c1 - c2) + 1) * s * s * s;
        const int first = segment * kCurveSize + axis;
        curves.at(first) = 3 * s * c1 + 3 * square + cube;
        curves.at(first + 2) = 6 * square + 6 * cube;
        curves.at(first + 4) = 6 * cube;
    };
    setAxis(0, cx1, cx2);
    setAxis(1, cy1, cy2);
}

float CurveTimeline::CurveFraction(int segment, float fraction) const {
    const float* curve = &curves[segment * kCurveSize];
    if (curve[0] == kLinear) return fraction;
    if (curve[0] == kStepped) return 0;

    float x = 0, y = 0;
    float dx = curve[0], dy = curve[1], ddx = curve[2], ddy = curve[3];
    // Takes the next piece while the fraction lies beyond it.
    const auto step = [&] {
        if (!(x + dx < fraction)) return false;
        x += dx;
        y += dy;
        dx += ddx;
        dy += ddy;
        ddx += curve[4];
        ddy += curve[5];
        return true;
    };
    // Up to all but the last piece, written out: most skeleton keys run along a curve, and a loop's count of
    // the pieces costs nearly as much as the steps.
    const auto takePieces = [&]<int... kPiece>(std::integer_sequence<int, kPiece...>) {
        (... && ((void)kPiece, step()));
    };
    // At most nine steps, so the last piece is always left for the interpolation below. With equal
    // steps of 0.1, a fraction of 0.25 takes two and then goes half way into the third.
    takePieces(std::make_integer_sequence<int, kBezierPieces - 1>());
    // A piece that covers no time would divide by zero.
    return dx > 0 ? y + dy * (fraction - x) / dx : y;
}

void CurveTimeline::OnLastFrameMoved(int frame) {
    // The last key's index is also the number of gaps before it.
    curves.assign(frame * kCurveSize, kLinear);
}

} // namespace halvek
