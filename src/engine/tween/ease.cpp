/*
 * Turns elapsed time into an eased value. `Ease` settles both ends itself, scales the settings to
 * a change and a time of 1, and passes a fraction to `EaseFraction`, which splits the type into a
 * family and a direction. Elastic and bounce are written as ease-outs, which `EaseIn` flips.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace halvek {
namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;
// Halving an ease-in halves its overshoot too, and this makes up for it. The default 1.70158 dips
// to about -0.1; times 1.525 it dips to about -0.2, which halving brings back to -0.1.
constexpr float kInOutBackGain = 1.525f;

// In the order of EaseType, which lists each family's three directions side by side.
enum class EaseFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class EaseDirection { In, Out, InOut };

/// What the elastic and back curves are tuned by, scaled to a change of 1 over a time of 1.
struct EaseShape {
    float swing;
    float period;
    float overshoot;
};

// Four arcs of one parabola that meet at height 1. At t = 2 / 2.75 the second gives 0.5 * 0.5 +
// 0.75 = 1 and the third 0.25 * 0.25 + 0.9375 = 1; other centres or heights must keep this, or the
// curve jumps.
float BounceOut(float t) {
    constexpr float kGravity = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float height) {
        const float x = t - centre / kSpan;
        return kGravity * x * x + height;
    };
    if (t < 1.0f / kSpan) return arc(0.0f, 0.0f);
    if (t < 2.0f / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticOut(float t, const EaseShape& shape) {
    // A swing narrower than the change could not start from the beginning.
    const float swing = std::fmax(shape.swing, 1.0f);
    // Makes the sine -1 / swing at t = 0, so the curve starts at 1 - 1 = 0.
    const float phase = std::asin(1.0f / swing);
    return 1.0f + swing * std::exp2(-10.0f * t) * std::sin(t * kFullTurn / shape.period - phase);
}

/// Each family's ease-in. The other two directions are reflections of it.
float EaseIn(EaseFamily family, float t, const EaseShape& shape) {
    switch (family) {
        case EaseFamily::Sine: return 1.0f - std::cos(t * kFullTurn / 4.0f);
        case EaseFamily::Quad: return t * t;
        case EaseFamily::Cubic: return t * t * t;
        case EaseFamily::Quart: return t * t * t * t;
        case EaseFamily::Quint: return t * t * t * t * t;
        case EaseFamily::Expo: return std::exp2(10.0f * (t - 1.0f));
        case EaseFamily::Circ: return 1.0f - std::sqrt(1.0f - t * t);
        case EaseFamily::Elastic: return 1.0f - ElasticOut(1.0f - t, shape);
        case EaseFamily::Back: return t * t * ((shape.overshoot + 1.0f) * t - shape.overshoot);
        case EaseFamily::Bounce: return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

float EaseFraction(EaseType type, float t, EaseShape shape) {
    // InOutCubic gives 8: 8 / 3 = 2 is Cubic, 8 % 3 = 2 is InOut. Linear gives -1.
    const int index = static_cast<int>(type) - static_cast<int>(EaseType::InSine);
    if (index < 0) return t;
    const auto family = static_cast<EaseFamily>(index / 3);
    const auto direction = static_cast<EaseDirection>(index % 3);

    if (shape.period <= 0.0f) {
        shape.period = direction == EaseDirection::InOut ? kInOutElasticPeriod : kElasticPeriod;
    }
    if (direction == EaseDirection::In) return EaseIn(family, t, shape);
    if (direction == EaseDirection::Out) return 1.0f - EaseIn(family, 1.0f - t, shape);

    shape.overshoot *= kInOutBackGain;
    return t < 0.5f ? EaseIn(family, 2.0f * t, shape) / 2.0f
                    : 1.0f - EaseIn(family, 2.0f - 2.0f * t, shape) / 2.0f;
}

} // namespace

float Ease(EaseType type, float time, float begin, float change, float duration, float amplitude,
           float period) {
    // With the end tested first, a duration of 0 returns here and is never divided by.
    if (time >= duration) return begin + change;
    if (time <= 0.0f || change == 0.0f) return begin;
    const EaseShape shape{amplitude / std::fabs(change), period / duration, amplitude};
    return begin + change * EaseFraction(type, time / duration, shape);
}

} // namespace halvek
