/*
 * Plays a toast with the new level when the level changes after the profile has loaded. Until the
 * load completes the level is not observed at all, so the loaded value itself raises no toast.
 */
#include "ui/player_level/ui_player_level_up_noti.h"

#include "engine/widgets/label.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIPlayerLevelUpNoti::Describe(Fields<UIPlayerLevelUpNoti>& fields) {
    fields.Base<UINotiBase>();
    HALVEK_FIELDS(fields, m_txtLevel);
}

void UIPlayerLevelUpNoti::OnStart() {
    UINotiBase::OnStart();
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIPlayerLevelUpNoti::OnLoadComplete});
    // The profile may have loaded before this component started, and that event has then already
    // passed.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void UIPlayerLevelUpNoti::OnDestroy() {
    UINotiBase::OnDestroy();
    _subscriptions.Clear();
}

void UIPlayerLevelUpNoti::OnLoadComplete() {
    // A restore has just changed the level, and that is no level-up.
    Stop();
    // The `false` declines a first call, which would play the toast for the present level.
    _subscriptions.Observe(UserManager::playerLevel(), {this, &UIPlayerLevelUpNoti::OnPlayerLevel}, false);
}

void UIPlayerLevelUpNoti::OnPlayerLevel(const ObEncInt& level) {
    if (m_txtLevel) m_txtLevel->SetText(std::to_string(level.Value()));
    Play();
}

} // namespace halvek
