#include "ui/mission/ui_achievement.h"

#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/mission/ui_achievement_item.h"

namespace halvek {

void UIAchievement::Describe(Fields<UIAchievement>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_makerItem);
    HALVEK_ACTIONS(fields, OnClickRewardAll);
}

void UIAchievement::OnCreate() {
    UIDashboardMode::OnCreate();
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

void UIAchievement::OnStart() {
    UIDashboardMode::OnStart();
    UserManager::onLoadComplete.Add({this, &UIAchievement::Initialize});
    if (UserManager::isLoadCompleted()) Initialize();
    CloseSilently();
}

void UIAchievement::OnDestroy() {
    UIDashboardMode::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &UIAchievement::Initialize});
}

void UIAchievement::Initialize() {
    if (!m_makerItem) return;
    m_makerItem->ClearChildren();
    for (const auto& [id, row] : HalvekAchievement::Table())
        m_makerItem->CreateChild<UIAchievementItem>()->Initialize(row);
}

void UIAchievement::OnClickRewardAll() {
    MissionManager::RequestAchievementRewardAll();
}

} // namespace halvek
