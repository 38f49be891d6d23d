#pragma once

#include "engine/scene/component.h"
#include "game/data/tables/halvek_shop.h"

namespace halvek {

class ChildMaker;
class Label;
class RectTransform;
class UIShopProductItem;

/// A heading and the products under it. It is as high as they need, and hidden when none of them shows.
class UIShopProductGroup : public Component {
public:
    static void Describe(Fields<UIShopProductGroup>& fields);

    /// Lists those of the products that belong to the group of that name.
    void SetProductGroup(const HalvekShop::List& products, const std::string& groupName);
    /// An item has appeared or gone.
    void OnShopProductItem(Ref<UIShopProductItem> item);
    /// A hidden group cannot be measured, and does this when it is next shown.
    void ApplyContentsSize();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Label> m_txtGroupName;
    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
    /// Its height without items.
    float m_fDefaultHeight = 100.0f;
    Ref<RectTransform> m_trGroup;
    Ref<RectTransform> m_trContents;
    bool m_bApplySize = false;
};

} // namespace halvek
