/*
 * Stores the vibration switch in the preferences as 1 or 0, and turns the feedback requests into
 * debug log lines.
 */
#include "framework/core/haptic_manager.h"

#include "engine/storage/preferences.h"
#include "foundation/util/debug.h"

namespace halvek {

bool HapticManager::isVibrationOn() {
    // Without a stored entry the default of 1 reads as on.
    return Preferences::GetInt(PREFS_KEY_VIBRATION, 1) > 0;
}

void HapticManager::SetIsVibrationOn(bool on) {
    // Setting the current value again neither writes nor raises the event.
    if (on == isVibrationOn()) return;
    Preferences::SetInt(PREFS_KEY_VIBRATION, on ? 1 : 0);
    onVibration.Call(on);
}

void HapticManager::Notification(NotificationFeedback feedback) {
    Debug::LogFormat("HapticManager.Notification({0})", feedback);
}

void HapticManager::Impact(ImpactFeedback feedback) {
    Debug::LogFormat("HapticManager.Impact({0})", feedback);
}

void HapticManager::Selection() {
    Debug::Log("HapticManager.Selection()");
}

} // namespace halvek
