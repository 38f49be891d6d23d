#pragma once

#include "ui/framework/ui_popup_global.h"
#include "ui/return/ui_return_reward.h"

namespace halvek {

class Label;
class UICurrency;
class UIReturnConfirm;

/// Shows what going back to stage 1 would pay now, and offers it plain or doubled for gems.
class UIReturnInfo : public UIPopupGlobal<UIReturnInfo> {
public:
    static void Describe(Fields<UIReturnInfo>& fields);

    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;
    void SetReturnInfo(const ReturnInfo& info);

    void OnClickReturn() { AskToConfirm(false); }
    void OnClickReturnDouble() { AskToConfirm(true); }

private:
    void OnCreate() override;
    void Update() override;

    void AskToConfirm(bool doubled);

    UIReturnReward m_uiReward;
    Ref<Label> m_txtCooltime;
    Ref<UICurrency> m_priceDouble;
    Ref<Object> m_objCooltime;
    Ref<UIReturnConfirm> m_uiConfirm;
    ReturnInfo m_returnInfo;
};

} // namespace halvek
