/*
 * Describes the screen's fields and its claim-all action, which goes straight to MissionManager;
 * UIMissionList builds the rows.
 */
#include "ui/mission/ui_achievement.h"

#include "game/meta/mission/mission_manager.h"

namespace halvek {

void UIAchievement::Describe(Fields<UIAchievement>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_makerItem);
    HALVEK_ACTIONS(fields, OnClickRewardAll);
}

void UIAchievement::OnClickRewardAll() {
    MissionManager::RequestAchievementRewardAll();
}

} // namespace halvek
