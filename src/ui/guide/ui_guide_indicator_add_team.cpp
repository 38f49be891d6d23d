/*
 * Aims the drag pointer from a figure in a room at an empty slot of the team. Retarget fetches the
 * slot and hands its position to PointFromSoldier or PointFromHero, depending on which room is
 * set; the base class then plays the stroke.
 */
#include "ui/guide/ui_guide_indicator_add_team.h"

#include "engine/widgets/rect_transform.h"
#include "foundation/util/game_object_extensions.h"
#include "game/data/tables/halvek_char_normal.h"
#include "game/data/units/team.h"
#include "ui/guide/soldiers_by_rank.h"
#include "ui/guide/ui_guide_mission.h"
#include "ui/room/ui_team.h"
#include "ui/room/ui_team_slot.h"
#include "ui/room/ui_unit_room_hero.h"
#include "ui/room/ui_unit_room_normal.h"

namespace halvek {

void UIGuideIndicatorAddTeam::Describe(Fields<UIGuideIndicatorAddTeam>& fields) {
    fields.Base<UIGuideDragIndicator>();
    HALVEK_FIELDS(fields, m_uiRoomNormal, m_uiRoomHero, m_uiTeam, m_rtTrArrow, m_offsetSlotPos,
                  m_objSwitchRoom);
}

void UIGuideIndicatorAddTeam::OnStart() {
    UIGuideDragIndicator::OnStart();
    _subscriptions.Add(Team::onChanged, {this, &UIGuideIndicatorAddTeam::OnTeamChanged});
}

void UIGuideIndicatorAddTeam::Close() {
    UIGuideDragIndicator::Close();
    // Undoes the shift that Place left on the arrow.
    if (m_rtTrArrow) m_rtTrArrow->SetAnchoredPosition(Vector2(0.0f));
    GameObjectExtensions::SafeSetActive(m_objSwitchRoom, false);
}

void UIGuideIndicatorAddTeam::Place(float along) {
    UIGuideDragIndicator::Place(along);
    // Grows with the stroke: an offset of (0, 40) shifts the arrow by 20 at the halfway point.
    if (m_rtTrArrow) m_rtTrArrow->SetAnchoredPosition(m_offsetSlotPos * along);
}

void UIGuideIndicatorAddTeam::OnTeamChanged(std::shared_ptr<Team>) {
    // Aims anew at once, without waiting for the end of the stroke.
    if (IsListed()) return Retarget();
    GameObjectExtensions::SafeSetActive(m_objSwitchRoom, false);
}

void UIGuideIndicatorAddTeam::Retarget() {
    const Ref<UITeamSlot> slot = m_uiTeam ? m_uiTeam->GetEmptySlot() : nullptr;
    if (!slot) return;
    // Hidden first; PointFromHero shows it again if it finds no figure.
    GameObjectExtensions::SafeSetActive(m_objSwitchRoom, false);
    if (m_uiRoomNormal) {
        PointFromSoldier(Vector2(slot->transform().position()));
    } else if (m_uiRoomHero) {
        PointFromHero(Vector2(slot->transform().position()));
    }
}

void UIGuideIndicatorAddTeam::PointFromSoldier(Vector2 slot) {
    const auto places = SoldierPlacesByRank(*m_uiRoomNormal);
    if (places.empty()) return HideStroke();
    // The map runs from the highest rank down and gets a rank only together with a place, so
    // front() exists: with ranks 2, 5 and 5 the first soldier of rank 5 is taken.
    ShowStroke(places.begin()->second.front(), slot);
    UIGuideMission::HoldDetail(false);
}

void UIGuideIndicatorAddTeam::PointFromHero(Vector2 slot) {
    for (const auto& [key, figure] : m_uiRoomHero->instances()) {
        if (figure) return ShowStroke(Vector2(figure->transform().position()), slot);
    }
    GameObjectExtensions::SafeSetActive(m_objSwitchRoom, true);
    HideStroke();
}

} // namespace halvek
