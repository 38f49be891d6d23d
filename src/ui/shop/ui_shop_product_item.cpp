/*
 * Shows one product and keeps its visibility in step with the player's shop records and, for timed
 * offers, with the clock. SetProduct stores the ids and the callback, draws the product and
 * settles whether it shows; OnShopRecord settles that again, and UpdateRemainTime hides the item
 * when its time is up. Both of these change the active state before calling m_onChanged, because
 * the owners read that state in the callback.
 */
#include "ui/shop/ui_shop_product_item.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/sprite_settings.h"
#include "ui/common/optional_widgets.h"
#include "ui/shop/ui_shop_buy_confirm.h"

namespace halvek {

void UIShopProductItem::Describe(Fields<UIShopProductItem>& fields) {
    HALVEK_FIELDS(fields, m_txtProductName, m_txtDescShort, m_txtRemainTime, m_imgIcon, m_imgReward,
                  m_uiPrice, m_objFree, m_btnBuy);
}

void UIShopProductItem::SetProduct(const std::shared_ptr<HalvekShop>& product,
                                   EventEx::On<Ref<UIShopProductItem>> onChanged) {
    if (!product) return;
    m_iShopID = product->Key;
    m_iPrevID = product->prevID();
    m_onChanged = std::move(onChanged);

    TextEx::SetLocalizedText(m_txtProductName, product->productName());
    TextEx::SetLocalizedText(m_txtDescShort, product->descriptionShort());
    Show::Picture(m_imgIcon, Asset<Sprite>(product->icon()));
    Show::Price(m_uiPrice, m_objFree, product->price());
    ShowRewardIcon(*product);
    ApplyAvailability(product);
}

void UIShopProductItem::OnShopRecord(std::shared_ptr<ShopRecord> record) {
    // A record of the product named by prevID counts too, since it can change whether this one may
    // be bought.
    if (record->shopID() != m_iShopID && record->shopID() != m_iPrevID) return;
    const auto product = HalvekShop::GetData(m_iShopID);
    if (!product) return;
    ApplyAvailability(product);
    // Called even if the item's visibility stayed the same, so listeners must check for
    // themselves.
    m_onChanged(this);
}

void UIShopProductItem::UpdateRemainTime() {
    if (!m_txtRemainTime) return;
    const auto seconds = static_cast<float>((m_dateExpire - TimeManager::LocalNow()).TotalSeconds());
    // Exactly zero seconds is still displayed; the item goes at the first update below zero.
    if (seconds >= 0.0f) return m_txtRemainTime->SetText(FloatExtensions::RemainSecondsToText(seconds));

    object().SetActive(false);
    m_onChanged(this);
}

void UIShopProductItem::OnClickBuy() {
    UIShopBuyConfirm::RequestOpen(m_iShopID);
}

void UIShopProductItem::OnCreate() {
    if (m_btnBuy) m_btnBuy->onClick.Add({this, &UIShopProductItem::OnClickBuy});
    ShopRecord::onShopRecord.Add({this, &UIShopProductItem::OnShopRecord});
}

void UIShopProductItem::OnDestroy() {
    ShopRecord::onShopRecord.Delete({this, &UIShopProductItem::OnShopRecord});
}

void UIShopProductItem::ShowRewardIcon(const HalvekShop& product) const {
    const auto rewards = product.moneyRewards();
    // Picks the first reward that is neither empty nor gold: of an empty one, gold and another
    // currency, the third is shown. With only gold the image is hidden.
    const auto main = std::ranges::find_if(
        rewards, [](CurrencyAmount reward) { return !reward.isEmpty() && reward.type() != CURRENCY::GOLD; });
    Show::If(m_imgReward, main != rewards.end());
    if (main != rewards.end()) Show::Picture(m_imgReward, SpriteSettings::GetIcon(main->type()));
}

void UIShopProductItem::ApplyAvailability(const std::shared_ptr<HalvekShop>& product) {
    const auto ownRecord = UserManager::GetShopRecord(product->Key);
    const bool isTimed = ownRecord && product->buyPeriod() > 0;
    // The period is in hours from the record's buy date: 24 hours from 10:00 on one day end at
    // 10:00 on the next. Without a record or a period, MinValue stands for a time long past.
    m_dateExpire = isTimed ? ownRecord->buyDate().AddHours(product->buyPeriod()) : DateTime::MinValue;
    // An item with a remaining-time label shows only timed products that have a record; one
    // without the label needs only that the product can be bought.
    object().SetActive(UserManager::IsPurchasable(product) && (isTimed || !m_txtRemainTime));
}

} // namespace halvek
