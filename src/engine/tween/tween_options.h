#pragma once

#include <optional>

#include "engine/core/handler.h"
#include "engine/tween/ease.h"

namespace halvek {

/// Whether each further loop starts over, or runs back the way the last one came.
enum class LoopType { Restart, Yoyo };

/// When a tween moves: after the frame step, after the late step, after each fixed step, or after the
/// frame step on a clock that ignores the time scale.
enum class TweenTiming { Update, LateUpdate, FixedUpdate, RealTime };

inline constexpr int kEndlessLoops = -1;

/// Name the settings that differ, in this order: `{.delay = 0.5f, .ease = EaseType::OutQuad}`.
struct TweenOptions {
    /// The value given is a change, not a destination.
    bool relative = false;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// A tween that is to be restarted after its end must turn this off.
    bool autoKill = true;
    EaseType ease = EaseType::Linear;
    bool pause = false;
    TweenTiming timing = TweenTiming::Update;
    /// For `Tweens::KillId`.
    std::optional<int> id = {};
    Handler<void()> onUpdate = {};
    /// Called after the last `onUpdate`.
    Handler<void()> onComplete = {};
};

} // namespace halvek
