#include "ui/mission/ui_daily_mission.h"

#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/halvek_daily_mission.h"
#include "ui/mission/ui_daily_mission_item.h"

namespace halvek {

void UIDailyMission::Describe(Fields<UIDailyMission>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_makerItem);
}

void UIDailyMission::OnCreate() {
    UIPopupGlobal::OnCreate();
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

void UIDailyMission::OnStart() {
    UserManager::onLoadComplete.Add({this, &UIDailyMission::Initialize});
    if (UserManager::isLoadCompleted()) Initialize();
    CloseSilently();
}

void UIDailyMission::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &UIDailyMission::Initialize});
}

void UIDailyMission::Initialize() {
    if (!m_makerItem) return;
    m_makerItem->ClearChildren();
    for (const auto& [id, row] : HalvekDailyMission::Table())
        m_makerItem->CreateChild<UIDailyMissionItem>()->Initialize(row);
}

} // namespace halvek
