/*
 * Points from one soldier to another of the same rank. Retarget searches the floor at the end of
 * each stroke, and also after a merge, which changes who stands there.
 */
#include "ui/guide/ui_guide_indicator_merge.h"

#include "game/data/profile/user_manager.h"
#include "ui/guide/soldiers_by_rank.h"
#include "ui/guide/ui_guide_mission.h"

namespace halvek {

void UIGuideIndicatorMerge::Describe(Fields<UIGuideIndicatorMerge>& fields) {
    fields.Base<UIGuideDragIndicator>();
    HALVEK_FIELDS(fields, m_uiRoomNormal, m_iMaxRank, m_iMinRank);
}

void UIGuideIndicatorMerge::OnStart() {
    UIGuideDragIndicator::OnStart();
    _subscriptions.Add(UserManager::onUnitMerged, {this, &UIGuideIndicatorMerge::OnUnitMerged});
}

void UIGuideIndicatorMerge::OnUnitMerged(std::shared_ptr<IUnitInstance>) {
    if (IsListed()) Retarget();
}

void UIGuideIndicatorMerge::Retarget() {
    if (!m_uiRoomNormal) return;
    for (const auto& [rank, places] : SoldierPlacesByRank(*m_uiRoomNormal)) {
        // With limits of 3 to 6 and ranks 7, 7, 5, 4 and 4, the sevens are out of range and the
        // five is alone, so the fours are shown.
        if (rank < m_iMinRank || rank > m_iMaxRank || places.size() < 2) continue;
        ShowStroke(places[0], places[1]);
        return UIGuideMission::HoldDetail(false);
    }
    HideStroke();
}

} // namespace halvek
