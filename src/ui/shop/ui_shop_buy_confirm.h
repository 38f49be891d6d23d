#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Image;
class Label;
class UICurrency;

/// The question before every purchase, opened with the product's id. It stays open when that is refused.
class UIShopBuyConfirm : public UIPopupGlobal<UIShopBuyConfirm, int> {
public:
    static void Describe(Fields<UIShopBuyConfirm>& fields);

    using UIPopupGlobal::Open;
    Ref<UIShopBuyConfirm> Open(int productId, EventEx::On<> onClose) override;
    void OnClickBuy();

private:
    void OnStart() override { CloseSilently(); }

    Ref<Label> m_txtProductName;
    Ref<Image> m_imgIcon;
    Ref<Label> m_txtDescription;
    Ref<UICurrency> m_uiPrice;
    /// Stands in for a price of nothing.
    Ref<Object> m_objFree;
    int m_iShopID = 0;
};

} // namespace halvek
