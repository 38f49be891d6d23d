/*
 * Counts one waiting gift until the player has attended today, then none. The count is not stored:
 * each of the four subscribed events calls for a refresh, and the base class asks for the number
 * again.
 */
#include "ui/attendance/ui_attend_indicator.h"

#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"

namespace halvek {

int UIAttendIndicator::GetAttendCount() const {
    return AttendanceManager::isAttendToday() ? 0 : 1;
}

// The handlers are in place before the base class starts, and OnDestroy undoes the two steps in
// reverse order.
void UIAttendIndicator::OnStart() {
    _subscriptions.Add(AttendanceManager::onInitPeriod, {this, &UIAttendIndicator::Refresh});
    _subscriptions.Add(AttendanceManager::onAttendDay, {this, &UIAttendIndicator::OnAttendDay});
    _subscriptions.Add(TimeManager::onLocalDayPassed, {this, &UIAttendIndicator::Refresh});
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIAttendIndicator::Refresh});
    UIClaimIndicator::OnStart();
}

void UIAttendIndicator::OnDestroy() {
    UIClaimIndicator::OnDestroy();
    _subscriptions.Clear();
}

} // namespace halvek
