/*
 * Samples a curve through the given points and notes the distance travelled at each sample. `At`
 * looks up a distance instead of the curve's own parameter, which keeps the pace even where points
 * lie unevenly apart.
 */
#include "engine/tween/spline.h"

#include <algorithm>

namespace halvek {
namespace {

constexpr int kSamplesPerSpan = 24;

Vector3 CatmullRom(const Vector3& before, const Vector3& from, const Vector3& to, const Vector3& after,
                   float t) {
    const Vector3 linear = to - before;
    const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

} // namespace

Spline::Spline(std::span<const Vector3> points) : _samples{{points.front(), 0.0f}} {
    const std::size_t last = points.size() - 1;
    for (std::size_t span = 0; span < last; ++span) {
        // An end span has no outer neighbour, so the end point is used twice: the first span of
        // three takes points 0, 0, 1, 2.
        const Vector3& before = points[span > 0 ? span - 1 : 0];
        const Vector3& after = points[std::min(span + 2, last)];
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerSpan;
            const Vector3 point = CatmullRom(before, points[span], points[span + 1], after, t);
            _samples.push_back({point, _samples.back().distance + Distance(_samples.back().point, point)});
        }
    }
}

Vector3 Spline::At(float fraction) const {
    const float distance = Clamp01(fraction) * _samples.back().distance;
    // The first sample beyond the distance is never the one at 0, so `next[-1]` exists, and the
    // two distances differ. Nothing lies beyond the full length, nor on a curve of one point.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.end()) return _samples.back().point;
    const Sample& previous = next[-1];
    return Lerp(previous.point, next->point, InverseLerp(previous.distance, next->distance, distance));
}

} // namespace halvek
