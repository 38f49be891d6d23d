/*
 * Counts purchases against a limit and decides whether a timed offer is still open. The shared
 * list of open offers follows from that: purchases and InitRecord add to it, and UpdateRecord
 * removes what has closed.
 */
#include "game/data/profile/shop_record.h"

#include <algorithm>

#include "foundation/util/date_time_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/time/time_manager.h"

namespace halvek {

void ShopRecord::Describe(Fields<ShopRecord>& fields) {
    HALVEK_FIELDS(fields, m_iShopID, m_iBuyLimit, m_iPeriodHours, m_iBuyCount, m_dateBuy);
}

// A listed offer is not added twice, so the event is raised only when the count changes.
void ShopRecord::AddLimitPeriodItem(int shopId) {
    if (std::ranges::count(s_lstLimitPeriodItems, shopId) > 0) return;
    s_lstLimitPeriodItems.push_back(shopId);
    onLimitPeriodItem.Call(limitPeriodItemCount());
}

void ShopRecord::DelLimitPeriodItem(int shopId) {
    if (std::erase(s_lstLimitPeriodItems, shopId) > 0) onLimitPeriodItem.Call(limitPeriodItemCount());
}

bool ShopRecord::isDayPassed() const {
    return DateTimeExtensions::HasDayPassed(m_dateBuy, TimeManager::LocalNow());
}

bool ShopRecord::IsHourPassed(int hours) const {
    return (TimeManager::LocalNow() - m_dateBuy).TotalHours() > hours;
}

// With a limit of 3 and 2 bought, an amount of 1 passes and 2 does not. The sum is made in 64 bits
// so that a large amount cannot overflow.
bool ShopRecord::IsPurchasable(int amount) const {
    if (isLimitPeriod() && IsHourPassed(m_iPeriodHours)) return false;
    return std::int64_t{m_iBuyCount} + amount <= m_iBuyLimit;
}

void ShopRecord::IncBuyCount(int amount) {
    // Count and date are set before the event, so listeners see the new purchase.
    m_iBuyCount = IntExtensions::SafeAdd(m_iBuyCount, amount);
    m_dateBuy = TimeManager::LocalNow();
    onShopRecord.Call(shared_from_this());
    if (isLimitPeriod()) AddLimitPeriodItem(m_iShopID);
}

void ShopRecord::InitRecord() const {
    if (isLimitPeriod() && isPurchasable()) AddLimitPeriodItem(m_iShopID);
    UpdateRecord();
}

void ShopRecord::UpdateRecord() const {
    if (isLimitPeriod() && !isPurchasable()) DelLimitPeriodItem(m_iShopID);
}

} // namespace halvek
