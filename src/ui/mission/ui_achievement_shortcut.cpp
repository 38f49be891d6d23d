/*
 * Fills the UIAchievementItem on its own object with one achievement chosen by id, as a mission
 * list does for its rows. This happens when the user's data has loaded, and again on each later
 * load event.
 */
#include "ui/mission/ui_achievement_shortcut.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/halvek_achievement.h"
#include "ui/mission/ui_achievement_item.h"

namespace halvek {

void UIAchievementShortcut::Describe(Fields<UIAchievementShortcut>& fields) {
    HALVEK_FIELDS(fields, m_iAchievementID, m_objTooltip);
    HALVEK_ACTIONS(fields, OnClickShortcut);
}

void UIAchievementShortcut::OnStart() {
    // Comes before OnLoadComplete can run, which does nothing without the row.
    m_uiItem = GetComponent<UIAchievementItem>();
    UserManager::onLoadComplete.Add({this, &UIAchievementShortcut::OnLoadComplete});
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void UIAchievementShortcut::OnDestroy() {
    UserManager::onLoadComplete.Delete({this, &UIAchievementShortcut::OnLoadComplete});
}

void UIAchievementShortcut::OnLoadComplete() {
    if (m_uiItem) m_uiItem->Initialize(HalvekAchievement::GetData(m_iAchievementID));
}

void UIAchievementShortcut::OnClickShortcut() {
    const bool isReady = m_uiItem && m_uiItem->isRewardReady();
    if (isReady) m_uiItem->OnClickReward();
    // A press that claims also closes an open tooltip, since isReady forces false; otherwise the
    // state flips.
    if (m_objTooltip) m_objTooltip->SetActive(!isReady && !m_objTooltip->activeSelf());
}

} // namespace halvek
