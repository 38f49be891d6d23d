/*
 * Implements the row list behind the achievement screen and the daily mission popup. OnCreate
 * readies the maker, and the rows are built from the mission table once the user's data has
 * loaded. The template bodies are here and not in the header, so another combination of types
 * needs its own instantiation at the end.
 */
#include "ui/mission/ui_mission_list.h"

#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/halvek_achievement.h"
#include "game/meta/mission/halvek_daily_mission.h"
#include "ui/mission/ui_achievement.h"
#include "ui/mission/ui_achievement_item.h"
#include "ui/mission/ui_daily_mission.h"
#include "ui/mission/ui_daily_mission_item.h"

namespace halvek {

template <class TBase, class TRow, class TItem>
void UIMissionList<TBase, TRow, TItem>::OnCreate() {
    TBase::OnCreate();
    // The derived classes describe m_makerItem as a field, so a maker that is already set is kept.
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

template <class TBase, class TRow, class TItem>
void UIMissionList<TBase, TRow, TItem>::OnStart() {
    TBase::OnStart();
    UserManager::onLoadComplete.Add({this, &UIMissionList::Initialize});
    // If loading finished before the subscription, the rows are built right away.
    if (UserManager::isLoadCompleted()) Initialize();
    this->CloseSilently();
}

template <class TBase, class TRow, class TItem>
void UIMissionList<TBase, TRow, TItem>::OnDestroy() {
    TBase::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &UIMissionList::Initialize});
}

template <class TBase, class TRow, class TItem>
void UIMissionList<TBase, TRow, TItem>::Initialize() {
    if (!m_makerItem) return;
    m_makerItem->ClearChildren();
    for (const auto& [id, row] : TRow::Table()) m_makerItem->template CreateChild<TItem>()->Initialize(row);
}

// CreateChild and Initialize need the full item types here, hence the includes above.
template class UIMissionList<UIDashboardMode, HalvekAchievement, UIAchievementItem>;
template class UIMissionList<UIPopupGlobal<UIDailyMission>, HalvekDailyMission, UIDailyMissionItem>;

} // namespace halvek
