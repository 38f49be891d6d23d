#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Image;
class UIShopProductItem;

class ShopRecord;

/// Presents a timed offer at the moment it opens.
class UILimitPeriodShopTooltip : public UIPopupBase {
public:
    static void Describe(Fields<UILimitPeriodShopTooltip>& fields);

    void OnShopRecord(std::shared_ptr<ShopRecord> record);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<UIShopProductItem> m_uiShopItem;
    Ref<Image> m_imgElement;
};

} // namespace halvek
