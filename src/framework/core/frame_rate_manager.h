#pragma once

#include "foundation/events/observed_value.h"
#include "framework/core/frame_rate_display.h"

namespace halvek {

/// Holds the frame rate that the player wants, applies it to the screen, and can show the rate reached.
class FrameRateManager : public Component {
public:
    static void Describe(Fields<FrameRateManager>& fields);

    /// Both are 0 until the manager is created; from then on a change reaches the screen at once.
    static inline EventEx::Value<int> currentVSyncCount;
    static inline EventEx::Value<int> currentFrameRate;

    /// Forces a rate until `RestoreFrameRate`, or until the wanted rate changes.
    static void SetManualFrameRate(int argFrameRate) { ApplyFrameRate(argFrameRate); }
    static void RestoreFrameRate() { ApplyFrameRate(currentFrameRate.value()); }

private:
    static void ApplyVSyncCount(int newVSyncCount);
    static void ApplyFrameRate(int newFrameRate);

    void OnCreate() override;
    void Update() override;

    int m_iVSyncCount = 0;
    int m_iTargetFrameRate = 60;
    bool m_isShowFrameRate = false;
    FrameRateDisplayOption m_fFrameRateDisplay;
    /// The real length of a frame, smoothed.
    float m_fDeltaTime = 0.0f;
    Ref<FrameRateDisplay> m_display;
};

} // namespace halvek
