#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_global.h"
#include "ui/reward/reward_list.h"

namespace halvek {

class Label;
struct FirebaseMailData;
struct HalvekInCoupon;
struct HalvekShop;

/// Shows what a coupon, a purchase or a mail brought, until the player closes it. It grants nothing; a newer
/// reward replaces the one on screen. Titles and formats are text ids.
class UISystemReward : public UIPopupGlobal<UISystemReward>, public RewardList {
public:
    static void Describe(Fields<UISystemReward>& fields);

    void SetTitle(std::string text) { SetTitleFormat(std::move(text), {}); }
    void SetTitleFormat(std::string text, std::string format);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show(std::span<const CurrencyAmount> money, std::span<const UnitAmount> units);

    void OnCouponRewarded(std::shared_ptr<HalvekInCoupon> coupon);
    void OnBuySuccess(std::shared_ptr<HalvekShop> product);
    void OnReceivedMail(std::shared_ptr<FirebaseMailData> mail);

    Ref<Label> m_txtTitle;
    Subscriptions _subscriptions;
};

} // namespace halvek
