/*
 * Fills one season ticket entry from its product and covers it while the running ticket still has
 * plenty of time left. Initialize stores the shop id and the time threshold that the later
 * handlers compare against. Purchase records can hide the entry, while changes of the running flag
 * or of the remaining seconds both end in the same lock check. OnStart adds these three handlers
 * and OnDestroy removes the same three.
 */
#include "ui/shop/ui_shop_season_ticket_item.h"

#include "engine/widgets/button.h"
#include "framework/localization/text_ex.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/shop/ui_shop_buy_confirm.h"

namespace halvek {

void UIShopSeasonTicketItem::Describe(Fields<UIShopSeasonTicketItem>& fields) {
    HALVEK_FIELDS(fields, m_txtName, m_txtDescSub, m_txtDescMain, m_uiPrice, m_btnBuy, m_objLock);
}

void UIShopSeasonTicketItem::Initialize(const std::shared_ptr<HalvekShop>& product) {
    // Without a product the entry hides, and the id and threshold keep their former values.
    if (!product) return object().SetActive(false);

    m_iShopID = product->Key;
    // Half the repeat period, in seconds: 30 days at 86,400 seconds a day give 1,296,000, which is
    // 15 days.
    m_fInactiveRemainSec = static_cast<float>(product->repeatDays()) * 0.5f * TimeManager::SECONDS_PER_DAY;
    TextEx::SetLocalizedText(m_txtName, product->productName());
    TextEx::SetLocalizedText(m_txtDescSub, product->descriptionShort());
    TextEx::SetLocalizedText(m_txtDescMain, product->description());
    Show::Amount(m_uiPrice, product->price());
}

void UIShopSeasonTicketItem::OnSeasonTicketRemainTime(const ObInt& seconds) {
    // The seconds keep their last value when a ticket runs out during an absence.
    const bool isRunning = UserManager::isInSeasonTicket().Value();
    // The comparison is strict, so a ticket with exactly half its period left is no longer
    // covered.
    Show::If(m_objLock, isRunning && static_cast<float>(seconds.Value()) > m_fInactiveRemainSec);
}

void UIShopSeasonTicketItem::OnIsInSeasonTicket(const ObBool&) {
    // Runs the full check again, because the flag can turn false while the seconds stay unchanged.
    OnSeasonTicketRemainTime(UserManager::seasonTicketRemainTime());
}

void UIShopSeasonTicketItem::OnShopRecord(std::shared_ptr<ShopRecord> record) {
    if (record->shopID() != m_iShopID) return;
    // This only hides the entry; nothing in this class shows it again.
    if (!UserManager::IsPurchasable(HalvekShop::GetData(m_iShopID))) object().SetActive(false);
}

void UIShopSeasonTicketItem::OnClickBuy() {
    UIShopBuyConfirm::RequestOpen(m_iShopID);
}

void UIShopSeasonTicketItem::OnCreate() {
    if (m_btnBuy) m_btnBuy->onClick.Add({this, &UIShopSeasonTicketItem::OnClickBuy});
}

void UIShopSeasonTicketItem::OnStart() {
    ShopRecord::onShopRecord.Add({this, &UIShopSeasonTicketItem::OnShopRecord});
    UserManager::isInSeasonTicket().AddObserver({this, &UIShopSeasonTicketItem::OnIsInSeasonTicket});
    UserManager::seasonTicketRemainTime().AddObserver(
        {this, &UIShopSeasonTicketItem::OnSeasonTicketRemainTime}, true);
}

void UIShopSeasonTicketItem::OnDestroy() {
    ShopRecord::onShopRecord.Delete({this, &UIShopSeasonTicketItem::OnShopRecord});
    UserManager::isInSeasonTicket().DelObserver({this, &UIShopSeasonTicketItem::OnIsInSeasonTicket});
    UserManager::seasonTicketRemainTime().DelObserver(
        {this, &UIShopSeasonTicketItem::OnSeasonTicketRemainTime});
}

} // namespace halvek
