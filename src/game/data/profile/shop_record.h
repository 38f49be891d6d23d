#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// How often a product was bought, and when last. For a timed offer that date starts its period.
/// The class also keeps the list of the offers that are open now.
class ShopRecord : public std::enable_shared_from_this<ShopRecord> {
public:
    static inline EventEx::Type<std::shared_ptr<ShopRecord>> onShopRecord;
    /// The number of open offers.
    static inline EventEx::Type<int> onLimitPeriodItem;

    static void Describe(Fields<ShopRecord>& fields);

    static int limitPeriodItemCount() { return static_cast<int>(s_lstLimitPeriodItems.size()); }
    static void AddLimitPeriodItem(int shopId);
    static void DelLimitPeriodItem(int shopId);
    static std::vector<int> limitPeriodItems() { return s_lstLimitPeriodItems; }

    ShopRecord() = default;
    /// A record must be owned by a `shared_ptr`.
    ShopRecord(int shopId, int buyLimit, int periodHours)
        : m_iShopID(shopId), m_iBuyLimit(buyLimit), m_iPeriodHours(periodHours) {}

    int shopID() const { return m_iShopID; }
    int buyCount() const { return m_iBuyCount; }
    DateTime buyDate() const { return m_dateBuy; }
    bool isLimitPeriod() const { return m_iPeriodHours > 0; }
    bool isDayPassed() const;
    bool IsHourPassed(int hours) const;
    bool isPurchasable() const { return IsPurchasable(1); }
    bool IsPurchasable(int amount) const;

    void IncBuyCount(int amount);
    void ClearBuyCount() { m_iBuyCount = 0; }

    /// After a load, and then every frame, these keep the list of open offers right.
    void InitRecord() const;
    void UpdateRecord() const;

private:
    static inline std::vector<int> s_lstLimitPeriodItems;

    int m_iShopID = 0;
    int m_iBuyLimit = 0;
    int m_iPeriodHours = 0;
    int m_iBuyCount = 0;
    DateTime m_dateBuy;
};

} // namespace halvek
