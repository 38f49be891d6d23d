#pragma once

#include "engine/reflect/enum_names.h"

namespace halvek {

// clang-format off
/// The standard easing curves: linear, and ten families that each ease in, out, or both.
enum class EaseType {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
HALVEK_ENUM(EaseType, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
            InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
            InOutBack, InBounce, OutBounce, InOutBounce);

/// How far the back eases overshoot (by a tenth), and how wide the elastic ones swing.
inline constexpr float kDefaultEaseAmplitude = 1.70158f;

/// Asks the elastic eases for their natural period, a fixed share of the duration.
inline constexpr float kDefaultEasePeriod = 0.0f;

/// The value `time` seconds into a change from `begin` that takes `duration` seconds. It is exactly `begin`
/// up to the start and exactly `begin + change` from the end on; a change of no duration is over at once.
/// `period` is in seconds.
float Ease(EaseType type, float time, float begin, float change, float duration,
           float amplitude = kDefaultEaseAmplitude, float period = kDefaultEasePeriod);

/// The eased form of a fraction between 0 and 1.
inline float Ease(EaseType type, float fraction) {
    return Ease(type, fraction, 0.0f, 1.0f, 1.0f);
}

} // namespace halvek
