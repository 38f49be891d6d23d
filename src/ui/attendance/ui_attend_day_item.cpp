/*
 * Shows one attendance day and passes its clicks on to AttendanceManager. Initialize fills in the
 * rewards and the first state. A click changes nothing here by itself: the marks change when the
 * manager's events reach OnRewarded. The day number ties this together, as it goes out with the
 * requests and picks this item's events from those of other days.
 */
#include "ui/attendance/ui_attend_day_item.h"

#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"
#include "ui/common/ui_currency.h"
#include "ui/common/ui_unit_icon.h"

namespace halvek {

namespace {

// Either reward may be empty, and its widget is then hidden without being given a value. Both
// widgets are switched on or off each time, so an item filled again for another day keeps nothing
// of the one before.
void ShowAttendReward(const Ref<UICurrency>& moneyWidget, CurrencyAmount money,
                      const Ref<UIUnitIcon>& unitWidget, UnitAmount units) {
    ComponentExtensions::SafeSetActive(moneyWidget, !money.isEmpty());
    if (moneyWidget && !money.isEmpty()) moneyWidget->SetAmount(money);
    ComponentExtensions::SafeSetActive(unitWidget, !units.isEmpty());
    if (unitWidget && !units.isEmpty()) unitWidget->SetCharacter(units);
}

} // namespace

void UIAttendDayItem::Describe(Fields<UIAttendDayItem>& fields) {
    HALVEK_FIELDS(fields, m_txtDay, m_uiBaseRewardMoney, m_uiAdRewardMoney, m_uiBaseRewardUnit,
                  m_uiAdRewardUnit, m_objBaseRewarded, m_objBaseReadyReward, m_objAdRewarded,
                  m_objAdReadyRewarded, m_objSeasonTicket);
    HALVEK_ACTIONS(fields, OnClickAttend, OnClickWatchAd);
}

void UIAttendDayItem::OnStart() {
    _subscriptions.Add(AttendanceManager::onAttendDay, {this, &UIAttendDayItem::OnRewarded});
    _subscriptions.Add(AttendanceManager::onAdRewarded, {this, &UIAttendDayItem::OnRewarded});
    _subscriptions.Observe(UserManager::isInSeasonTicket(), {this, &UIAttendDayItem::OnIsInSeasonTicket},
                           true);
}

void UIAttendDayItem::Initialize(const HalvekAttendance& day, int todayNo, int lastAttendedNo) {
    // Stored first, because ShowState asks for the video bonus by this number.
    m_iDayNo = day.Key;
    TextEx::SetLocalizedTextFormat(m_txtDay, std::to_string(m_iDayNo), "{0}일차");
    ShowAttendReward(m_uiBaseRewardMoney, day.rewardMoney(), m_uiBaseRewardUnit, day.rewardUnit());
    ShowAttendReward(m_uiAdRewardMoney, day.adRewardMoney(), m_uiAdRewardUnit, day.adRewardUnit());
    // With day 4 attended last and day 5 today, day 4 shows as taken, day 5 as ready and day 6 as
    // neither.
    ShowState(m_iDayNo <= lastAttendedNo, m_iDayNo == todayNo);
}

// The gift comes before the bonus: until the day is attended, both bonus marks stay off.
// Afterwards exactly one of them is on, and this does not depend on today, so an earlier day still
// offers a bonus that was not taken.
void UIAttendDayItem::ShowState(bool isAttended, bool isToday) {
    const bool isAdTaken = AttendanceManager::IsAdRewarded(m_iDayNo);
    SetBaseRewarded(isAttended);
    SetBaseReadyReward(!isAttended && isToday);
    SetAdRewarded(isAttended && isAdTaken);
    SetAdReadyReward(isAttended && !isAdTaken);
}

void UIAttendDayItem::OnClickAttend() {
    AttendanceManager::ReqAttendDay(m_iDayNo);
}

void UIAttendDayItem::OnClickWatchAd() {
    AttendanceManager::ReqAdReward(m_iDayNo);
}

void UIAttendDayItem::SetBaseRewarded(bool shown) {
    GameObjectExtensions::SetActiveAll(m_objBaseRewarded, shown);
}

void UIAttendDayItem::SetBaseReadyReward(bool shown) {
    GameObjectExtensions::SetActiveAll(m_objBaseReadyReward, shown);
}

void UIAttendDayItem::SetAdRewarded(bool shown) {
    GameObjectExtensions::SetActiveAll(m_objAdRewarded, shown);
}

void UIAttendDayItem::SetAdReadyReward(bool shown) {
    GameObjectExtensions::SetActiveAll(m_objAdReadyRewarded, shown);
}

void UIAttendDayItem::OnRewarded(const HalvekAttendance& day) {
    // Serves both events. Either one means that the day is attended, and ShowState asks the
    // manager afresh about the bonus. Whether it is today no longer matters, since that counts
    // only for a day not yet attended.
    if (day.Key == m_iDayNo) ShowState(true, false);
}

void UIAttendDayItem::OnIsInSeasonTicket(const ObBool& isInSeason) {
    GameObjectExtensions::SafeSetActive(m_objSeasonTicket, isInSeason.Value());
}

} // namespace halvek
