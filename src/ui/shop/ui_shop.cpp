/*
 * Fills the shop with one group per group name of the chosen tab, and lays the season ticket's
 * panel over them when asked. A tab click goes through SetTab to ListGroup, which rebuilds the
 * groups only for a new tab. The ticket panel is driven by observers on UserManager's season
 * values, whose handlers also call each other where one text depends on two values. OnDestroy
 * takes back each subscription made in OnStart and InitSeasonTicket.
 */
#include "ui/shop/ui_shop.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/child_maker.h"
#include "framework/localization/text_ex.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/shop/ui_shop_product_group.h"
#include "ui/shop/ui_shop_season_ticket_item.h"

namespace halvek {
namespace {

// Serves both as the tab number of the ticket products and, less one, as the index of the panel's
// mark.
constexpr int kSeasonTicketTab = 4;

} // namespace

void UIShop::Describe(Fields<UIShop>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_objGroupRoot, m_prefabGroup, m_prefabExtraGroup, m_objTabMarks, m_objSeasonTicket,
                  m_txtSeasonEndTime, m_txtSeasonRemainTime, m_objSeasonInactive, m_uiSeasonPastReward,
                  m_uiSeasonDailyReward, m_objSeasonDailyReward, m_objSeasonTicketRoot, m_prefabSeasonTicket,
                  m_objSeasonTicketExpiredTime);
    HALVEK_ACTIONS(fields, OnClickTab, OnClickSeasonTicket, OnClickSeasonTicketReward);
}

void UIShop::Open(EventEx::On<> onClose) {
    UIPopupBase::Open(std::move(onClose));
    // m_iTabNo starts at 0, so the first opening counts as a change of tab and lists the products.
    OnClickTab(1);
}

void UIShop::OnClickTab(int tab) {
    SetTab(tab);
    ShowSeasonTicketTab(false);
}

void UIShop::SetTab(int tab) {
    // The exchange stores the new tab and compares the old one with it. Going from 1 to 2 lists
    // again, while clicking 2 once more only restores the position that ListGroup saved.
    if (std::exchange(m_iTabNo, tab) != tab) {
        ListGroup(HalvekShop::GetTabProducts(tab));
    } else if (m_makerGroup) {
        m_makerGroup->RestorePosition();
    }
}

void UIShop::ListGroup(const HalvekShop::List* products) {
    if (!m_makerGroup || !m_makerExtraGroup) return;
    // Both makers are emptied before the null check, so that a tab without products does not keep
    // the groups of the last one.
    m_makerGroup->ClearChildren();
    m_makerExtraGroup->ClearChildren();
    if (!products) return;

    std::vector<std::string> listed;
    for (const auto& product : *products) {
        // A group is made at the first product that bears its name and then collects the others
        // itself. Products of groups A, B, A give two groups, A and B, in that order.
        if (!product || std::ranges::count(listed, product->groubName()) > 0) continue;
        listed.push_back(product->groubName());
        // The first product listed under a name decides which prefab the whole group uses.
        const Ref<ChildMaker>& maker = product->openConditionUnitID() > 0 ? m_makerExtraGroup : m_makerGroup;
        maker->CreateChild<UIShopProductGroup>()->SetProductGroup(*products, product->groubName());
    }
    Show::Top(m_objGroupRoot);
    m_makerGroup->BackupPosition();
}

void UIShop::ShowSeasonTicketTab(bool show) {
    Show::If(m_objSeasonTicket, show);
    // Nothing announces it when the server time expires or comes back.
    if (show) OnIsInSeasonTicket(UserManager::isInSeasonTicket());
    // Marks are indexed from 0 but tabs from 1: tab 2 lights index 1, and the ticket panel lights
    // index 3. m_iTabNo itself keeps the product tab beneath the panel.
    GameObjectExtensions::SetActiveIndex(m_objTabMarks, (show ? kSeasonTicketTab : m_iTabNo) - 1);
}

void UIShop::OnClickSeasonTicketReward() {
    UserManager::ReqSeasonDailyReward();
}

void UIShop::OnCreate() {
    UIDashboardMode::OnCreate();
    m_makerGroup = ChildMaker::CreateChildMaker(m_objGroupRoot, m_prefabGroup);
    m_makerExtraGroup = ChildMaker::CreateChildMaker(m_objGroupRoot, m_prefabExtraGroup);
}

void UIShop::OnStart() {
    UIDashboardMode::OnStart();
    InitSeasonTicket();
    TimeManager::onLocalDayPassed.Add({this, &UIShop::Restock});
    UserManager::onLoadComplete.Add({this, &UIShop::Restock});
}

void UIShop::OnDestroy() {
    UIDashboardMode::OnDestroy();
    TimeManager::onLocalDayPassed.Delete({this, &UIShop::Restock});
    UserManager::onLoadComplete.Delete({this, &UIShop::Restock});
    UserManager::onSeasonTicketEnd.Delete({this, &UIShop::OnSeasonTicketEndTime});
    UserManager::seasonTicketID().DelObserver({this, &UIShop::OnSeasonTicketID});
    UserManager::isInSeasonTicket().DelObserver({this, &UIShop::OnIsInSeasonTicket});
    UserManager::seasonTicketRemainTime().DelObserver({this, &UIShop::OnSeasonTicketRemainTime});
    UserManager::seasonTicketRewardPastDays().DelObserver({this, &UIShop::OnSeasonRewardPastDays});
}

void UIShop::Restock() {
    // Calls ListGroup directly, since SetTab would take the unchanged tab as nothing to do.
    ListGroup(HalvekShop::GetTabProducts(m_iTabNo));
    OnIsInSeasonTicket(UserManager::isInSeasonTicket());
}

void UIShop::InitSeasonTicket() {
    // Listed first because this finds m_dailyDefaultReward, which the ticket id's handler falls
    // back on when there is no such product.
    ListSeasonTicketItem();
    ShowSeasonTicketTab(true);
    UserManager::onSeasonTicketEnd.Add({this, &UIShop::OnSeasonTicketEndTime});
    UserManager::seasonTicketID().AddObserver({this, &UIShop::OnSeasonTicketID}, true);
    UserManager::isInSeasonTicket().AddObserver({this, &UIShop::OnIsInSeasonTicket}, true);
    UserManager::seasonTicketRemainTime().AddObserver({this, &UIShop::OnSeasonTicketRemainTime}, true);
    UserManager::seasonTicketRewardPastDays().AddObserver({this, &UIShop::OnSeasonRewardPastDays}, true);
}

void UIShop::ListSeasonTicketItem() {
    if (!m_makerSeasonTicket) {
        m_makerSeasonTicket = ChildMaker::CreateChildMaker(m_objSeasonTicketRoot, m_prefabSeasonTicket);
    }
    const HalvekShop::List* tickets = HalvekShop::GetTabProducts(kSeasonTicketTab);
    if (!m_makerSeasonTicket || !tickets) return;

    m_makerSeasonTicket->ClearChildren();
    for (const auto& ticket : *tickets) {
        if (!ticket) continue;
        // Keeps the first repeat reward that is not empty; later tickets, and later calls, do not
        // replace it.
        if (m_dailyDefaultReward.isEmpty()) m_dailyDefaultReward = ticket->repeatRewardMoney();
        m_makerSeasonTicket->CreateChild<UIShopSeasonTicketItem>()->Initialize(ticket);
    }
}

void UIShop::UpdateSeasonDailyBaseReward(int productId) {
    const auto ticket = HalvekShop::GetData(productId);
    // An id without a product, as when there is no ticket, shows the default. The result is stored
    // because the reward for missed days is a multiple of it.
    m_dailyReward = ticket ? ticket->repeatRewardMoney() : m_dailyDefaultReward;
    Show::Amount(m_uiSeasonDailyReward, m_dailyReward);
}

void UIShop::UpdateSeasonDailyPastReward(int pastDays) {
    // The latest day is shown on its own, so it is not counted as missed. With a daily reward of
    // 50, pastDays 3 shows 100 for two missed days beside the daily one; 1 shows only the daily
    // reward; 0 gives -1 and hides both.
    const int missedDays = pastDays - 1;
    if (missedDays > 0)
        Show::Amount(m_uiSeasonPastReward, {m_dailyReward.type(), m_dailyReward.amount() * missedDays});
    Show::If(m_uiSeasonPastReward, missedDays > 0);
    Show::If(m_objSeasonDailyReward, pastDays > 0);
}

void UIShop::OnSeasonTicketEndTime(DateTime end) {
    if (end <= TimeManager::LocalNow()) return TextEx::ClearText(m_txtSeasonEndTime);
    TextEx::SetLocalizedTextFormat(m_txtSeasonEndTime, end.ToString("yyyy-M-d"), "TXT_TIME_UNTIL_FORMAT");
}

void UIShop::OnSeasonTicketID(const ObEncInt& productId) {
    UpdateSeasonDailyBaseReward(productId.Value());
    // The missed days' amount was worked out from the old daily reward, so it is done again after
    // the new one is stored.
    UpdateSeasonDailyPastReward(UserManager::seasonTicketRewardPastDays().Value());
}

void UIShop::OnSeasonTicketRemainTime(const ObInt& seconds) {
    // Both conditions matter: seconds left over while the ticket is not running must not show.
    // This is why OnIsInSeasonTicket runs this handler too.
    const bool isCounting = seconds.Value() > 0 && UserManager::isInSeasonTicket().Value();
    if (!isCounting) return TextEx::ClearText(m_txtSeasonRemainTime);
    const std::string period =
        IntExtensions::RemainSecondsToString(seconds.Value(), TimeFormat::GetFullFormat());
    TextEx::SetLocalizedTextFormat(m_txtSeasonRemainTime, period, "TXT_REMAIN_PERIOD_FORMAT");
}

void UIShop::OnIsInSeasonTicket(const ObBool& isRunning) {
    Show::If(m_objSeasonInactive, !isRunning.Value());
    Show::If(m_objSeasonTicketExpiredTime, TimeManager::isExpiredServerTime());
    // The end and remaining times are written again here, so their labels follow a change of the
    // running state even if the values themselves did not change.
    OnSeasonTicketEndTime(UserManager::seasonTicketEndTime());
    OnSeasonTicketRemainTime(UserManager::seasonTicketRemainTime());
}

} // namespace halvek
