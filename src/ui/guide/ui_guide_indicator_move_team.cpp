/*
 * Points a drag stroke from the last entry of the play characters sideways towards x = 0, working
 * out both ends afresh at each Retarget.
 */
#include "ui/guide/ui_guide_indicator_move_team.h"

#include "engine/render/camera.h"
#include "game/battle/game_character.h"
#include "game/battle/party_controller.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "ui/guide/ui_guide_mission.h"

namespace halvek {

void UIGuideIndicatorMoveTeam::Describe(Fields<UIGuideIndicatorMoveTeam>& fields) {
    fields.Base<UIGuideDragIndicator>();
    HALVEK_FIELDS(fields, m_camUI, m_fMoveDistance, m_fStartPosScaler);
}

void UIGuideIndicatorMoveTeam::Retarget() {
    const auto& characters = PartyController::playCharacters();
    if (characters.empty() || !characters.back()) return HideStroke();

    // Scaling the position pulls the start towards the world origin, and the side is then judged
    // by the scaled x: a member at x = 10 starts at 7 and its stroke runs 20 units left, while x =
    // 0 runs right.
    const Vector3 place = characters.back()->transform().position() * m_fStartPosScaler;
    const Vector2 start(DamageLabelManager::WorldPosToUiPos(m_camUI, Camera::Main(), place));
    ShowStroke(start, start + Vector2(place.x > 0.0f ? -m_fMoveDistance : m_fMoveDistance, 0.0f));
    UIGuideMission::HoldDetail(false);
}

} // namespace halvek
