/*
 * Passes a typed code to `FirebaseCouponBox` and shows how it went. A reward closes the popup; a
 * failure picks one of the message strings, which the scene or `Initialize` supplies. The pause
 * handler is held from `Open` until `Close` or `OnDestroy`.
 */
#include "ui/coupon/ui_coupon_box.h"

#include "engine/widgets/label.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UICouponBox::Describe(Fields<UICouponBox>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_inputCoupon, m_btnInput, m_txtMessage, m_szDefaultMsg, m_szErrorCloud,
                  m_szErrorNotExist, m_szErrorExpired, m_szErrorRewarded);
}

// Replaces all five messages but leaves the label as it is: the new default shows at the next
// `Open`.
void UICouponBox::Initialize(std::string newDefaultMsg, std::string newErrorCloud,
                             std::string newErrorNotExist, std::string newErrorExpired,
                             std::string newErrorRewarded) {
    m_szDefaultMsg = std::move(newDefaultMsg);
    m_szErrorCloud = std::move(newErrorCloud);
    m_szErrorNotExist = std::move(newErrorNotExist);
    m_szErrorExpired = std::move(newErrorExpired);
    m_szErrorRewarded = std::move(newErrorRewarded);
}

void UICouponBox::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    m_pauseHandler.Pause();
    ShowMessage(m_szDefaultMsg);
}

// Overridden so that closing after a reward also lets the game run on.
void UICouponBox::Close() {
    UIPopupGlobal::Close();
    m_pauseHandler.Resume();
}

void UICouponBox::OnStart() {
    InputFieldEx::AddListnerOnEnter(m_inputCoupon, {this, &UICouponBox::OnInputCoupon});
    ButtonEx::AddListnerOnClick(m_btnInput, {this, &UICouponBox::OnClickInput});
    FirebaseCouponBox::onFirebaseCouponRewarded.Add({this, &UICouponBox::OnCouponRewarded});
    FirebaseCouponBox::onFirebaseCouponFailed.Add({this, &UICouponBox::OnCouponRewardFailed});
    // The text authored in the label becomes the default message, unless one was already set. It
    // must be read before `ShowMessage` overwrites the label.
    if (m_szDefaultMsg.empty() && m_txtMessage) m_szDefaultMsg = m_txtMessage->text();
}

void UICouponBox::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    // A popup destroyed while open may never reach `Close`, and the pause would outlast it.
    m_pauseHandler.Resume();
    FirebaseCouponBox::onFirebaseCouponRewarded.Delete({this, &UICouponBox::OnCouponRewarded});
    FirebaseCouponBox::onFirebaseCouponFailed.Delete({this, &UICouponBox::OnCouponRewardFailed});
}

void UICouponBox::OnClickInput() {
    OnInputCoupon(m_inputCoupon ? m_inputCoupon->text() : "");
}

void UICouponBox::OnCouponRewardFailed(const std::string&, FirebaseCouponBox::ERROR error) {
    using enum FirebaseCouponBox::ERROR;
    switch (error) {
        case NOT_INITIALIZED: return ShowMessage(m_szErrorCloud);
        case NOT_EXIST: return ShowMessage(m_szErrorNotExist);
        case EXPIRED: return ShowMessage(m_szErrorExpired);
        case REWARDED: return ShowMessage(m_szErrorRewarded);
    }
    // Errors without a message of their own fall back to the default prompt.
    ShowMessage(m_szDefaultMsg);
}

// The strings are shown as they stand, not looked up as text ids.
void UICouponBox::ShowMessage(const std::string& message) {
    if (m_txtMessage) m_txtMessage->SetText(message);
}

} // namespace halvek
