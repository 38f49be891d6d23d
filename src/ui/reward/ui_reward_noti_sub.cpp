/*
 * Shows the two kinds of pieces from a hero merge in a toast of its own, apart from UIRewardNoti,
 * so neither replaces the other. It hooks its single event by hand in OnStart and unhooks it in
 * OnDestroy.
 */
#include "ui/reward/ui_reward_noti_sub.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UIRewardNotiSub::Describe(Fields<UIRewardNotiSub>& fields) {
    fields.Base<UINotiBase>();
    DescribeList(fields);
}

void UIRewardNotiSub::OnStart() {
    UINotiBase::OnStart();
    MakeList();
    UserManager::onUnitMergedHero.Add({this, &UIRewardNotiSub::OnUnitMergedHero});
}

void UIRewardNotiSub::OnDestroy() {
    UINotiBase::OnDestroy();
    UserManager::onUnitMergedHero.Delete({this, &UIRewardNotiSub::OnUnitMergedHero});
}

void UIRewardNotiSub::ShowReward(std::span<const CurrencyAmount> amounts) {
    Stop();
    ClearRewards();
    AddRewardMoney(amounts);
    Play();
}

void UIRewardNotiSub::OnUnitMergedHero(std::shared_ptr<UnitHero>, int pieces, int shinyPieces) {
    // Both kinds are passed even when one is zero; the list leaves out empty amounts.
    const CurrencyAmount amounts[] = {{CURRENCY::PIECE, pieces}, {CURRENCY::PIECE_SHINY, shinyPieces}};
    ShowReward(amounts);
}

} // namespace halvek
