/*
 * Fills the popup from the product's table entry, then opens it through the base class; the id
 * kept in m_iShopID is what the buy button later requests.
 */
#include "ui/shop/ui_shop_buy_confirm.h"

#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/optional_widgets.h"

namespace halvek {

void UIShopBuyConfirm::Describe(Fields<UIShopBuyConfirm>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtProductName, m_imgIcon, m_txtDescription, m_uiPrice, m_objFree);
    HALVEK_ACTIONS(fields, OnClickBuy);
}

Ref<UIShopBuyConfirm> UIShopBuyConfirm::Open(int productId, EventEx::On<> onClose) {
    const auto product = HalvekShop::GetData(productId);
    // An unknown id returns before anything is changed, so the popup keeps its former product and
    // state.
    if (!product) return nullptr;

    m_iShopID = productId;
    TextEx::SetLocalizedText(m_txtProductName, product->productName());
    TextEx::SetLocalizedText(m_txtDescription, product->description());
    Show::Picture(m_imgIcon, Asset<Sprite>(product->icon()));
    Show::Price(m_uiPrice, m_objFree, product->price());
    return UIPopupGlobal::Open(productId, std::move(onClose));
}

void UIShopBuyConfirm::OnClickBuy() {
    // Closes only when the request returns true.
    if (UserManager::ReqBuyProduct(m_iShopID)) Close();
}

} // namespace halvek
