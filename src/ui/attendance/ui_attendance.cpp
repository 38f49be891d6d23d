/*
 * Fills the attendance popup with an item for each of days 1 to 7 that has data. Open rebuilds the
 * items, while a new local day or a new period only runs ShowDays, which initializes the existing
 * ones again.
 */
#include "ui/attendance/ui_attendance.h"

#include "framework/core/child_maker.h"
#include "game/meta/attendance/attendance_manager.h"
#include "ui/attendance/ui_attend_day_item.h"

namespace halvek {

void UIAttendance::Describe(Fields<UIAttendance>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_makerItem);
}

void UIAttendance::OnCreate() {
    UIPopupGlobal::OnCreate();
    // A maker that is already set is kept.
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

void UIAttendance::OnStart() {
    // Midnight may come while the popup is open.
    TimeManager::onLocalDayPassed.Add({this, &UIAttendance::ShowDays});
    // Added once and not at each opening, so ShowDays can also run before the first one, when the
    // list is still empty.
    AttendanceManager::onInitPeriod.Add({this, &UIAttendance::ShowDays});
    CloseSilently();
}

void UIAttendance::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    TimeManager::onLocalDayPassed.Delete({this, &UIAttendance::ShowDays});
    AttendanceManager::onInitPeriod.Delete({this, &UIAttendance::ShowDays});
}

void UIAttendance::Open(EventEx::On<> onClose) {
    UIPopupBase::Open(std::move(onClose));
    BuildDays();
}

void UIAttendance::BuildDays() {
    constexpr int kDaysListed = 7;
    if (!m_makerItem) return;

    m_makerItem->ClearChildren();
    _days.clear();
    for (int day = 1; day <= kDaysListed; ++day) {
        // Days without data are skipped here, so ShowDays looks up only days that were found.
        if (HalvekAttendance::GetData(day))
            _days.emplace_back(day, m_makerItem->CreateChild<UIAttendDayItem>());
    }
    ShowDays();
}

void UIAttendance::ShowDays() {
    const int today = AttendanceManager::todayAttendNo();
    const int lastAttended = AttendanceManager::lastAttendDay().Value();
    for (const auto& [day, item] : _days)
        item->Initialize(*HalvekAttendance::GetData(day), today, lastAttended);
}

} // namespace halvek
