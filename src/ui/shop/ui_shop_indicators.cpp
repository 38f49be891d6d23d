/*
 * Keeps two counters current, one from a shop record event and one from an observed value, and
 * unsubscribes each when it is destroyed.
 */
#include "ui/shop/ui_shop_indicators.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UILimitPeriodIndicator::OnStart() {
    // The current count is shown first, as the event is only heard from here on.
    UpdateCount(ShopRecord::limitPeriodItemCount());
    ShopRecord::onLimitPeriodItem.Add({this, &UILimitPeriodIndicator::UpdateCount});
}

void UILimitPeriodIndicator::OnDestroy() {
    ShopRecord::onLimitPeriodItem.Delete({this, &UILimitPeriodIndicator::UpdateCount});
}

void UISeasonRewardIndicator::OnCreate() {
    UserManager::seasonTicketRewardPastDays().AddObserver({this, &UISeasonRewardIndicator::OnPastDays}, true);
}

void UISeasonRewardIndicator::OnDestroy() {
    UserManager::seasonTicketRewardPastDays().DelObserver({this, &UISeasonRewardIndicator::OnPastDays});
}

} // namespace halvek
