#pragma once

#include "game/meta/coupon/coupon_manager.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class InputField;
class Label;

/// The popup into which the player types a coupon code. It closes on success, and says why a code is refused.
class UICoupon : public UIPopupGlobal<UICoupon> {
public:
    static void Describe(Fields<UICoupon>& fields);

    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;

    void OnClickOk();
    void OnInputCoupon(std::string code) { CouponManager::ReqUseCoupon(code); }
    void OnCouponInputChanged(std::string /*text*/) { SetMessage({}); }
    /// Takes a text id.
    void SetMessage(const std::string& argMessage);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnCouponFailed(CouponManager::ERROR error);
    void OnCouponRewarded(std::shared_ptr<HalvekInCoupon> /*row*/) { Close(); }

    Ref<Label> m_txtErrorMsg;
    Ref<InputField> m_inputCoupon;
};

} // namespace halvek
