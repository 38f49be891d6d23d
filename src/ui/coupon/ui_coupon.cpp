/*
 * Sends a typed code to `CouponManager` from the button or the enter key, then waits for one of
 * its two events. A reward closes the popup, while a failure is turned into a text id for the
 * message label. Opening again and editing the code both wipe the last message.
 */
#include "ui/coupon/ui_coupon.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UICoupon::Describe(Fields<UICoupon>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtErrorMsg, m_inputCoupon);
    HALVEK_ACTIONS(fields, OnClickOk, OnCouponInputChanged);
}

void UICoupon::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    SetMessage({});
    if (m_inputCoupon) m_inputCoupon->SetText({});
}

// Without an input field an empty code is still sent, so the refusal comes from the manager and
// not from here.
void UICoupon::OnClickOk() {
    OnInputCoupon(m_inputCoupon ? m_inputCoupon->text() : "");
}

void UICoupon::SetMessage(const std::string& argMessage) {
    if (argMessage.empty()) {
        TextEx::ClearText(m_txtErrorMsg);
    } else {
        TextEx::SetLocalizedText(m_txtErrorMsg, argMessage);
    }
}

void UICoupon::OnStart() {
    CouponManager::onCouponFailed.Add({this, &UICoupon::OnCouponFailed});
    CouponManager::onCouponRewarded.Add({this, &UICoupon::OnCouponRewarded});
    InputFieldEx::AddListnerOnEnter(m_inputCoupon, {this, &UICoupon::OnInputCoupon});
    CloseSilently();
}

// The manager's events are static and outlive this popup, so each handler added in `OnStart` is
// taken off here.
void UICoupon::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    CouponManager::onCouponFailed.Delete({this, &UICoupon::OnCouponFailed});
    CouponManager::onCouponRewarded.Delete({this, &UICoupon::OnCouponRewarded});
}

void UICoupon::OnCouponFailed(CouponManager::ERROR error) {
    using enum CouponManager::ERROR;
    switch (error) {
        case INVALID_COUPON: return SetMessage("TXT_COUPON_ERROR_WRONG_CODE");
        case ALREADY_USED_COUPON: return SetMessage("TXT_COUPON_ERROR_ALREADY_USED_COUPON");
        case ALREADY_USED_GROUP: return SetMessage("TXT_COUPON_ERROR_ALREADY_USED_GROUP");
    }
    // An error without a text of its own clears the label, so no earlier reason stays on show.
    SetMessage({});
}

} // namespace halvek
