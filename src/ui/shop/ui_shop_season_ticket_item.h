#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class Button;
class Label;
class UICurrency;

class ShopRecord;
struct HalvekShop;

/// One season ticket on sale. It is covered while more than half of its period is still left to run.
class UIShopSeasonTicketItem : public Component {
public:
    static void Describe(Fields<UIShopSeasonTicketItem>& fields);

    void Initialize(const std::shared_ptr<HalvekShop>& product);
    void OnSeasonTicketRemainTime(const ObInt& seconds);
    void OnShopRecord(std::shared_ptr<ShopRecord> record);
    void OnClickBuy();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnIsInSeasonTicket(const ObBool& isRunning);

    Ref<Label> m_txtName;
    Ref<Label> m_txtDescSub;
    Ref<Label> m_txtDescMain;
    Ref<UICurrency> m_uiPrice;
    Ref<Button> m_btnBuy;
    Ref<Object> m_objLock;
    int m_iShopID = 0;
    float m_fInactiveRemainSec = 0.0f;
};

} // namespace halvek
