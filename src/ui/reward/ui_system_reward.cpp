/*
 * Opens a popup with the rewards of a coupon, a purchase or a mail. The three handlers share one
 * path: drop a null argument, set the title, then let Show refill the list and open the popup. The
 * popup starts closed, and the hooks made in OnStart stay until OnDestroy, so an event can reopen
 * it.
 */
#include "ui/reward/ui_system_reward.h"

#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/coupon/coupon_manager.h"
#include "game/meta/mail/mail_manager.h"

namespace halvek {

void UISystemReward::Describe(Fields<UISystemReward>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtTitle);
    DescribeList(fields);
}

void UISystemReward::OnStart() {
    MakeList();
    _subscriptions.Add(CouponManager::onCouponRewarded, {this, &UISystemReward::OnCouponRewarded});
    _subscriptions.Add(UserManager::onBuySuccess, {this, &UISystemReward::OnBuySuccess});
    _subscriptions.Add(FirebaseCloudMailBox::onReceivedMail, {this, &UISystemReward::OnReceivedMail});
    // Comes after the list and the hooks are set up, since the popup must be ready for the first
    // event while it is closed.
    CloseSilently();
}

void UISystemReward::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _subscriptions.Clear();
}

void UISystemReward::SetTitleFormat(std::string text, std::string format) {
    TextEx::SetLocalizedTextFormat(m_txtTitle, std::move(text), std::move(format));
}

void UISystemReward::Show(std::span<const CurrencyAmount> money, std::span<const UnitAmount> units) {
    // The list is emptied first because the popup may still be open with an earlier reward. It
    // opens only once the new rows are in.
    ClearRewards();
    AddRewardMoney(money);
    AddRewardUnits(units);
    Open();
}

void UISystemReward::OnCouponRewarded(std::shared_ptr<HalvekInCoupon> coupon) {
    if (!coupon) return;
    SetTitle("TXT_COUPON_REWARDED");
    Show(coupon->moneyRewards(), coupon->unitRewards());
}

void UISystemReward::OnReceivedMail(std::shared_ptr<FirebaseMailData> mail) {
    if (!mail) return;
    SetTitle(mail->title());
    Show(MailManager::GetCurrencyAmounts(mail), MailManager::GetReceivedUnitAmounts(mail));
}

void UISystemReward::OnBuySuccess(std::shared_ptr<HalvekShop> product) {
    if (!product) return;
    // The product name is the text put into the format, whereas coupons and mails use a plain
    // title.
    SetTitleFormat(product->productName(), "TXT_STORE_IAP_REWARDED");
    Show(product->moneyRewards(), product->rewardUnits());
}

} // namespace halvek
