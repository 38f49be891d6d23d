#pragma once

#include "engine/time/time.h"
#include "foundation/events/event_ex.h"
#include "framework/core/mono_coroutine.h"

namespace halvek {

/// What both spinners share: a motion that slows evenly, so that it covers a distance in the spin's duration
/// and ends at the spin's speed.
class UISpinner : public MonoCoroutine {
public:
    static void Describe(Fields<UISpinner>& fields) {
        HALVEK_FIELDS(fields, m_iMinSpinRound, m_fSpinDuration, m_fSpinSpeed, m_bUnscaledTime);
    }

    static float GetSpinDistance(float fTime, float fAccel, float fSpeed) {
        return fAccel / 2 * fTime * fTime + fSpeed * fTime;
    }

    double currentTime() const { return m_bUnscaledTime ? Time::realtime() : Time::time(); }

protected:
    int StepCount(int iFinalIndex, std::size_t itemCount) const {
        return iFinalIndex + m_iMinSpinRound * static_cast<int>(itemCount);
    }

    /// How much of `total` a spin begun at `start` has covered; none once it is over.
    std::optional<float> Covered(float total, double start) const {
        const auto elapsed = static_cast<float>(currentTime() - start);
        const float duration = m_fSpinDuration;
        if (elapsed >= duration) return std::nullopt;
        const float braking = 2 * (total - m_fSpinSpeed * duration) / (duration * duration);
        return GetSpinDistance(elapsed, -braking, 2 * total / duration - m_fSpinSpeed);
    }

private:
    int m_iMinSpinRound = 20;
    float m_fSpinDuration = 3.0f;
    float m_fSpinSpeed = 1.0f;
    bool m_bUnscaledTime = false;
};

} // namespace halvek
