/*
 * Applies either a vertical sync count or a target frame rate to the screen, and feeds a smoothed
 * figure to the display. Changes go through two observables, whose observers skip a setting that
 * is already in force.
 */
#include "framework/core/frame_rate_manager.h"

#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "foundation/util/debug.h"

namespace halvek {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;

} // namespace

void FrameRateManager::Describe(Fields<FrameRateManager>& fields) {
    HALVEK_FIELDS(fields, m_iVSyncCount, m_iTargetFrameRate, m_isShowFrameRate, m_fFrameRateDisplay);
}

void FrameRateManager::OnCreate() {
    // Both observers must be in place before a value is set below, or the starting choice would
    // not reach `Screen`.
    currentVSyncCount.AddObserver(ApplyVSyncCount, false);
    currentFrameRate.AddObserver(ApplyFrameRate, false);
    if (m_iVSyncCount <= 0) {
        currentFrameRate.SetValue(m_iTargetFrameRate);
    } else {
        currentVSyncCount.SetValue(m_iVSyncCount);
    }
}

void FrameRateManager::Update() {
    // Moves a tenth of the way to the newest frame: from 0.020 s, a frame of 0.010 s gives 0.019
    // s, shown as about 52.6. It runs while the figure is hidden too, so the average is current
    // when shown.
    m_fDeltaTime += (Time::unscaledDeltaTime() - m_fDeltaTime) * kFrameTimeSmoothing;
    // A zero average, as when no time has passed yet, would divide by zero below.
    if (!m_isShowFrameRate || m_fDeltaTime <= 0.0f) return;
    if (!m_display) m_display = FrameRateDisplay::Create(object(), m_fFrameRateDisplay);
    m_display->SetFps(1.0f / m_fDeltaTime);
}

void FrameRateManager::ApplyVSyncCount(int newVSyncCount) {
    const int previous = Screen::VSyncCount();
    if (newVSyncCount == previous) return;
    Screen::SetVSyncCount(newVSyncCount);
    Debug::LogFormat("FrameRateManager.ApplyVSyncCount({0}) : previous vSyncCount = {1}", newVSyncCount,
                     previous);
}

void FrameRateManager::ApplyFrameRate(int newFrameRate) {
    // Comes before the early return, so vertical sync is turned off even when the target frame
    // rate is unchanged.
    ApplyVSyncCount(0);
    const int previous = Screen::TargetFrameRate();
    if (newFrameRate == previous) return;
    Screen::SetTargetFrameRate(newFrameRate);
    Debug::LogFormat("FrameRateManager.ApplyFrameRate({0}) : previous targetFrameRate = {1}", newFrameRate,
                     previous);
}

} // namespace halvek
