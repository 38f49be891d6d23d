#pragma once

#include "ui/framework/ui_noti_base.h"
#include "ui/reward/reward_list.h"

namespace halvek {

class UnitHero;

/// A second, untitled toast: the pieces that come with a merged hero.
class UIRewardNotiSub : public UINotiBase, public RewardList {
public:
    static void Describe(Fields<UIRewardNotiSub>& fields);

    void ShowReward(std::span<const CurrencyAmount> amounts);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUnitMergedHero(std::shared_ptr<UnitHero> hero, int pieces, int shinyPieces);
};

} // namespace halvek
