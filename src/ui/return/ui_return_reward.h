#pragma once

#include "engine/core/ref.h"
#include "game/data/settings/reward_setting.h"

namespace halvek {

class Label;
class UICurrency;

/// The widgets that show what a return pays; both return popups hold a set.
struct UIReturnReward {
    static void Describe(Fields<UIReturnReward>& fields);

    void SetRewardInfo(const RewardSetting::Return& rewards, const ReturnInfo& info) const;

    Ref<UICurrency> m_rewardGold;
    Ref<UICurrency> m_rewardMainCoin;
    std::vector<Ref<UICurrency>> m_rewardSubCoins;
    Ref<Label> m_txtRewardRate;
};

} // namespace halvek
