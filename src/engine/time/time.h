#pragma once

#include <cstdint>

namespace halvek {

/// The loop's clocks. They count whole nanoseconds, so they stay exact however long the game runs; keep a
/// reading in a double, and narrow only a difference of two.
class Time {
public:
    static constexpr float fixedDeltaTime() { return 0.02f; }

    /// Scaled game time. Inside a fixed step it is that step's time.
    static double time() { return s_inFixedStep ? fixedTime() : Seconds(s_scaled); }
    static float deltaTime() { return s_inFixedStep ? fixedDeltaTime() : s_delta; }

    static double fixedTime() { return Seconds(s_fixedStepCount * kFixedStep); }

    /// Frame time that ignores the time scale. Like game time it does not make up for a long stall.
    static double unscaledTime() { return Seconds(s_unscaled); }
    static float unscaledDeltaTime() { return s_unscaledDelta; }

    /// Time since start as of this frame, stalls and suspensions included.
    static double realtime() { return Seconds(s_real); }

    static std::int64_t frameCount() { return s_frameCount; }
    static std::int64_t fixedStepCount() { return s_fixedStepCount; }
    static bool inFixedStep() { return s_inFixedStep; }

    /// At 0 there are no fixed steps, and everything else runs.
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale > 0.0f ? scale : 0.0f; }

private:
    friend class Loop;

    using Nanoseconds = std::int64_t;
    static constexpr Nanoseconds kFixedStep = 20'000'000;
    static constexpr Nanoseconds kLongestFrame = 250'000'000;

    static double Seconds(Nanoseconds time) { return static_cast<double>(time) / 1e9; }

    static void BeginFrame(double elapsedSeconds);
    /// Enters the next fixed step if one is due, and otherwise returns to frame time.
    static bool NextFixedStep();
    static void Reset();

    static inline Nanoseconds s_scaled = 0;
    static inline Nanoseconds s_unscaled = 0;
    static inline Nanoseconds s_real = 0;
    static inline std::int64_t s_frameCount = 0;
    static inline std::int64_t s_fixedStepCount = 0;
    static inline float s_delta = 0.0f;
    static inline float s_unscaledDelta = 0.0f;
    static inline float s_timeScale = 1.0f;
    static inline bool s_inFixedStep = false;
};

} // namespace halvek
