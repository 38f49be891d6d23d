/*
 * Advances the frame clocks, then lets fixed steps catch up with scaled time. After `BeginFrame`,
 * `NextFixedStep` is to be called until it returns false, which restores frame time.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace halvek {

void Time::BeginFrame(double elapsedSeconds) {
    const Nanoseconds real = ToLong(std::round(std::max(elapsedSeconds, 0.0) * 1e9));
    // Only the real clock keeps a stall whole; a one-second frame adds 0.25 s here.
    const Nanoseconds unscaled = std::min(real, kLongestFrame);
    const Nanoseconds scaled = ToLong(std::round(static_cast<double>(unscaled) * s_timeScale));
    s_real += real;
    s_unscaled += unscaled;
    s_scaled += scaled;
    s_unscaledDelta = static_cast<float>(Seconds(unscaled));
    s_delta = static_cast<float>(Seconds(scaled));
    ++s_frameCount;
}

bool Time::NextFixedStep() {
    // With 50 ms of scaled time, two steps run and 10 ms carries over.
    s_inFixedStep = s_timeScale > 0.0f && (s_fixedStepCount + 1) * kFixedStep <= s_scaled;
    if (s_inFixedStep) ++s_fixedStepCount;
    return s_inFixedStep;
}

void Time::Reset() {
    s_scaled = s_unscaled = s_real = s_frameCount = s_fixedStepCount = 0;
    s_delta = s_unscaledDelta = 0.0f;
    s_timeScale = 1.0f;
    s_inFixedStep = false;
}

} // namespace halvek
