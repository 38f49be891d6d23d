/*
 * Makes an item for each product of one group name, then shows, hides and sizes the group by the
 * items that are active. Items report back through OnShopProductItem, so the group adapts when one
 * appears or expires.
 */
#include "ui/shop/ui_shop_product_group.h"

#include "engine/widgets/rect_transform.h"
#include "framework/core/child_maker.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/shop/ui_shop_product_item.h"

namespace halvek {

void UIShopProductGroup::Describe(Fields<UIShopProductGroup>& fields) {
    HALVEK_FIELDS(fields, m_txtGroupName, m_objItemRoot, m_prefabItem);
}

void UIShopProductGroup::SetProductGroup(const HalvekShop::List& products, const std::string& groupName) {
    TextEx::SetLocalizedText(m_txtGroupName, groupName);
    if (!m_makerItem) return;

    m_makerItem->ClearChildren();
    for (const auto& product : products) {
        if (!product || product->groubName() != groupName) continue;
        // A product with an open condition gets its item even when it cannot be bought yet; the
        // item hides itself and may appear later.
        if (product->openConditionUnitID() <= 0 && !UserManager::IsPurchasableExcludePrevID(product))
            continue;
        m_makerItem->CreateChild<UIShopProductItem>()->SetProduct(
            product, {this, &UIShopProductGroup::OnShopProductItem});
    }
    // Run once after the loop, when every item has settled whether it shows.
    OnShopProductItem(nullptr);
}

void UIShopProductGroup::OnShopProductItem(Ref<UIShopProductItem>) {
    bool hasItem = false;
    for (const Object& item : m_objItemRoot->children()) hasItem |= item.activeSelf();
    object().SetActive(hasItem);
    if (hasItem) ApplyContentsSize();
}

void UIShopProductGroup::ApplyContentsSize() {
    m_bApplySize = !object().activeInHierarchy();
    if (m_bApplySize || !m_trGroup || !m_trContents) return;
    // Adds to the height taken at creation, not to the current one, so repeated calls do not pile
    // up: 100 with contents of 240 gives 340 each time.
    m_trGroup->SetSizeDelta({m_trGroup->SizeDelta().x, m_fDefaultHeight + m_trContents->Size().y});
}

void UIShopProductGroup::OnCreate() {
    m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    m_trGroup = RectTransform::Of(object());
    if (m_trGroup) m_fDefaultHeight = m_trGroup->Size().y;
    if (m_objItemRoot) m_trContents = RectTransform::Of(*m_objItemRoot);
}

void UIShopProductGroup::OnEnable() {
    if (m_bApplySize) ApplyContentsSize();
}

} // namespace halvek
