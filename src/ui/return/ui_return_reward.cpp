#include "ui/return/ui_return_reward.h"

#include "engine/core/format.h"
#include "framework/localization/string_localizer.h"
#include "ui/common/optional_widgets.h"

namespace halvek {

void UIReturnReward::Describe(Fields<UIReturnReward>& fields) {
    HALVEK_FIELDS(fields, m_rewardGold, m_rewardMainCoin, m_rewardSubCoins, m_txtRewardRate);
}

void UIReturnReward::SetRewardInfo(const RewardSetting::Return& rewards, const ReturnInfo& info) const {
    Show::Amount(m_rewardGold, {CURRENCY::GOLD, rewards.GetGoldReward(info)});
    Show::Amount(m_rewardMainCoin,
                 {ElementExtensions::GetCurrency(info.stageElement()), rewards.GetMainCoin(info)});

    const std::vector<CURRENCY> otherCoins = ElementExtensions::GetOtherCurrency(info.stageElement());
    for (std::size_t i = 0; i < m_rewardSubCoins.size(); ++i) {
        const bool hasCoin = i < otherCoins.size();
        if (hasCoin) Show::Amount(m_rewardSubCoins[i], {otherCoins[i], rewards.GetSubCoin(info)});
        Show::If(m_rewardSubCoins[i], hasCoin);
    }
    Show::Words(m_txtRewardRate, Format("{0} : {1}%", StringLocalizer::GetLocalizedString("보상률"),
                                        rewards.GetReturnBonus(info)));
}

} // namespace halvek
