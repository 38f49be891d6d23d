/*
 * Declares a coupon popup whose messages are plain strings kept as fields, so that each scene can
 * word them for itself. Requests go out through `OnInputCoupon`, and the answer comes back through
 * one of the two private handlers.
 */
#pragma once

#include "services/coupon/firebase_coupon_box.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Button;
class InputField;
class Label;

/// The popup for the codes of `FirebaseCouponBox`. It pauses the game while it is open.
class UICouponBox : public UIPopupGlobal<UICouponBox> {
public:
    static void Describe(Fields<UICouponBox>& fields);

    void Initialize(std::string newDefaultMsg, std::string newErrorCloud, std::string newErrorNotExist,
                    std::string newErrorExpired, std::string newErrorRewarded);

    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;
    // Must stay paired with `Open`, since it gives back the pause taken there.
    void Close() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnClickInput();
    void OnInputCoupon(std::string text) { FirebaseCouponBox::RequestCouponReward(text); }
    // The coupon's data is not needed here: a reward only closes the popup.
    void OnCouponRewarded(std::shared_ptr<FirebaseCouponData> /*coupon*/) { Close(); }
    void OnCouponRewardFailed(const std::string& code, FirebaseCouponBox::ERROR error);
    void ShowMessage(const std::string& message);

    Ref<InputField> m_inputCoupon;
    Ref<Button> m_btnInput;
    Ref<Label> m_txtMessage;
    // Shown on opening and for errors without their own text.
    std::string m_szDefaultMsg;
    std::string m_szErrorCloud;
    std::string m_szErrorNotExist;
    std::string m_szErrorExpired;
    std::string m_szErrorRewarded;
    /// Held whatever `m_bPauseOnOpen` says.
    TimeManager::PauseHandler m_pauseHandler;
};

} // namespace halvek
