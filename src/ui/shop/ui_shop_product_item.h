#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"

namespace halvek {

class Button;
class Image;
class Label;
class UICurrency;

class ShopRecord;
struct HalvekShop;

/// One product, shown while it can be bought. With a countdown text it is a timed offer, which also hides
/// before its period has begun and after it has run out.
class UIShopProductItem : public Component {
public:
    static void Describe(Fields<UIShopProductItem>& fields);

    /// `onChanged` hears of every later change that may have shown or hidden the item.
    void SetProduct(const std::shared_ptr<HalvekShop>& product,
                    EventEx::On<Ref<UIShopProductItem>> onChanged);
    void OnShopRecord(std::shared_ptr<ShopRecord> record);
    void UpdateRemainTime();
    void OnClickBuy();

private:
    void OnCreate() override;
    void Update() override { UpdateRemainTime(); }
    void OnDestroy() override;

    void ShowRewardIcon(const HalvekShop& product) const;
    void ApplyAvailability(const std::shared_ptr<HalvekShop>& product);

    Ref<Label> m_txtProductName;
    Ref<Label> m_txtDescShort;
    Ref<Label> m_txtRemainTime;
    Ref<Image> m_imgIcon;
    Ref<Image> m_imgReward;
    Ref<UICurrency> m_uiPrice;
    /// Stands in for a price of nothing.
    Ref<Object> m_objFree;
    Ref<Button> m_btnBuy;
    int m_iShopID = 0;
    int m_iPrevID = 0;
    EventEx::On<Ref<UIShopProductItem>> m_onChanged;
    DateTime m_dateExpire;
};

} // namespace halvek
