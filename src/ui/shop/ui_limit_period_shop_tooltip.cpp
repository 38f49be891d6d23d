/*
 * Listens for shop records and opens the popup on a timed offer that can be bought, or closes it
 * when the timed record no longer can be. The offer is drawn by the shared product item, whose
 * callback closes the popup once that item has hidden itself.
 */
#include "ui/shop/ui_limit_period_shop_tooltip.h"

#include "game/data/profile/shop_record.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/tables/halvek_shop.h"
#include "game/data/units/unit.h"
#include "ui/common/optional_widgets.h"
#include "ui/framework/ui_focus_object.h"
#include "ui/shop/ui_shop_product_item.h"

namespace halvek {

void UILimitPeriodShopTooltip::Describe(Fields<UILimitPeriodShopTooltip>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_uiShopItem, m_imgElement);
}

void UILimitPeriodShopTooltip::OnShopRecord(std::shared_ptr<ShopRecord> record) {
    if (!record->isLimitPeriod()) return;
    if (!record->isPurchasable()) return Close();
    const auto product = HalvekShop::GetData(record->shopID());
    if (!product) return;

    // An offer that runs out while it is presented would leave the frame empty.
    const auto closeWhenGone = [this](Ref<UIShopProductItem> item) {
        if (!item->object().activeSelf()) Close();
    };
    if (m_uiShopItem) m_uiShopItem->SetProduct(product, {this, closeWhenGone});
    // Only the first reward unit decides the element icon. Without a character for it the image is
    // hidden, and element() is not called on null.
    const auto character = Unit::GetCharacterData(product->GetRewardUnit(0).characterID());
    Show::If(m_imgElement, character != nullptr);
    if (character) Show::Picture(m_imgElement, SpriteSettings::GetIcon(character->element()));
    Open();
    UIFocusObject::RaiseThoseOver(object());
}

void UILimitPeriodShopTooltip::OnStart() {
    // Subscribed before the popup closes itself, so it waits closed for a record.
    ShopRecord::onShopRecord.Add({this, &UILimitPeriodShopTooltip::OnShopRecord});
    CloseSilently();
}

void UILimitPeriodShopTooltip::OnDestroy() {
    UIPopupBase::OnDestroy();
    ShopRecord::onShopRecord.Delete({this, &UILimitPeriodShopTooltip::OnShopRecord});
}

} // namespace halvek
