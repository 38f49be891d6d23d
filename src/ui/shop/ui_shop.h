#pragma once

#include "foundation/values/observable_type.h"
#include "game/data/tables/halvek_shop.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class ChildMaker;
class Label;
class UICurrency;

/// The shop screen: one tab's products in their groups or, over them, the season ticket's panel.
class UIShop : public UIDashboardMode {
public:
    static void Describe(Fields<UIShop>& fields);

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::SHOP; }

    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;

    void OnClickTab(int tab);
    void SetTab(int tab);
    /// Null empties the list.
    void ListGroup(const HalvekShop::List* products);

    void ShowSeasonTicketTab(bool show);
    void OnClickSeasonTicket() { ShowSeasonTicketTab(true); }
    void OnClickSeasonTicketReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// A new day restocks the daily products, and a load changes what has been bought.
    void Restock();

    void InitSeasonTicket();
    void ListSeasonTicketItem();
    void UpdateSeasonDailyBaseReward(int productId);
    void UpdateSeasonDailyPastReward(int pastDays);
    void OnSeasonTicketEndTime(DateTime end);
    void OnSeasonTicketID(const ObEncInt& productId);
    void OnSeasonTicketRemainTime(const ObInt& seconds);
    void OnIsInSeasonTicket(const ObBool& isRunning);
    void OnSeasonRewardPastDays(const ObInt& days) { UpdateSeasonDailyPastReward(days.Value()); }

    Ref<Object> m_objGroupRoot;
    Ref<Object> m_prefabGroup;
    /// For the offers that open on a condition.
    Ref<Object> m_prefabExtraGroup;
    Ref<ChildMaker> m_makerGroup;
    Ref<ChildMaker> m_makerExtraGroup;
    /// One for each tab, from tab 1; that of the tab shown is lit.
    std::vector<Ref<Object>> m_objTabMarks;
    int m_iTabNo = 0;

    Ref<Object> m_objSeasonTicket;
    Ref<Label> m_txtSeasonEndTime;
    Ref<Label> m_txtSeasonRemainTime;
    Ref<Object> m_objSeasonInactive;
    Ref<UICurrency> m_uiSeasonPastReward;
    Ref<UICurrency> m_uiSeasonDailyReward;
    Ref<Object> m_objSeasonDailyReward;
    Ref<Object> m_objSeasonTicketRoot;
    Ref<Object> m_prefabSeasonTicket;
    Ref<ChildMaker> m_makerSeasonTicket;
    Ref<Object> m_objSeasonTicketExpiredTime;
    /// Shown until the player has had a ticket.
    CurrencyAmount m_dailyDefaultReward;
    CurrencyAmount m_dailyReward;
};

} // namespace halvek
