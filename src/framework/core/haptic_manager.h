#pragma once

#include <cstdint>
#include <span>

#include "foundation/events/event_ex.h"

namespace halvek {

enum class NotificationFeedback { Success, Warning, Error };
enum class ImpactFeedback { Light, Medium, Heavy };

/// The player's vibration switch. No device is made to vibrate: the requests are accepted and have no effect.
class HapticManager {
public:
    static constexpr const char* PREFS_KEY_VIBRATION = "PREFS_KEY_VIBRATION";

    /// Raised with the new setting.
    static inline EventEx::Type<bool> onVibration;

    static bool isVibrationOn();
    static void SetIsVibrationOn(bool on);

    static bool IsSupport() { return false; }
    static void Notification(NotificationFeedback feedback);
    static void Impact(ImpactFeedback feedback);
    static void Selection();
    static void Vibrate(std::int64_t /*milliseconds*/) {}
    static void Vibrate(std::span<const std::int64_t> /*pattern*/, int /*repeat*/) {}
    static void Cancel() {}
};

} // namespace halvek
