/*
 * Sets the badge from the player's level and the reward level, observed once the profile has
 * loaded. Each handler stores its own number and has ApplyRewardLevel compare the two again.
 */
#include "ui/player_level/ui_player_lv_reward_indicator.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UIPlayerLvRewardIndicator::OnStart() {
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIPlayerLvRewardIndicator::OnLoadComplete});
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void UIPlayerLvRewardIndicator::OnLoadComplete() {
    _subscriptions.Observe(UserManager::playerLevel(), {this, &UIPlayerLvRewardIndicator::OnPlayerLevel},
                           true);
    // On the first load the badge settles only with this call, which gives m_iNextRewardLevel its
    // value.
    _subscriptions.Observe(UserManager::playerRewardLevel(),
                           {this, &UIPlayerLvRewardIndicator::OnPlayerRewardLevel}, true);
}

void UIPlayerLvRewardIndicator::OnPlayerLevel(const ObEncInt& level) {
    m_iPlayerLevel = level.Value();
    ApplyRewardLevel();
}

void UIPlayerLvRewardIndicator::OnPlayerRewardLevel(const ObEncInt& level) {
    // The next reward is one above the stored level. With 3 stored, the next is 4, so a player at
    // level 5 gets the badge.
    m_iNextRewardLevel = level.Value() + 1;
    ApplyRewardLevel();
}

} // namespace halvek
