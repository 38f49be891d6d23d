/*
 * Shows or hides a mark for one character, depending on the current guide mission. The character
 * comes from the list row if one is set, and otherwise from the detail popup, which is also
 * followed through its event; either way MarkFor decides.
 */
#include "ui/guide/ui_guide_indicator_character.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/halvek_guide_mission.h"
#include "ui/guide/ui_guide_mission.h"
#include "ui/upgrade/ui_unit_detail_info.h"
#include "ui/upgrade/ui_unit_list_item.h"

namespace halvek {

void UIGuideIndicatorCharacter::Describe(Fields<UIGuideIndicatorCharacter>& fields) {
    fields.Base<UIGuideMissionIndicator>();
    HALVEK_FIELDS(fields, m_objIndicator, m_uiUnit, m_uiUnitDetail, m_bHasOnly);
}

void UIGuideIndicatorCharacter::OnStart() {
    UIGuideMissionIndicator::OnStart();
    if (!m_uiUnitDetail) return;
    _subscriptions.Add(UIUnitDetailInfo::onSetCharacter, {this, &UIGuideIndicatorCharacter::OnSetCharacter});
    // Called directly as well, so that a character set before the subscription is not missed.
    OnSetCharacter(m_uiUnitDetail);
}

void UIGuideIndicatorCharacter::OnSetCharacter(Ref<UIUnitDetailInfo> popup) {
    // The event is shared by the popups, so others are filtered out here.
    if (popup == m_uiUnitDetail && IsListed()) MarkFor(popup->characterID());
}

void UIGuideIndicatorCharacter::Retarget() {
    if (m_uiUnit) return MarkFor(m_uiUnit->characterID());
    MarkFor(m_uiUnitDetail ? m_uiUnitDetail->characterID() : 0);
}

void UIGuideIndicatorCharacter::MarkFor(int characterId) {
    const auto mission = HalvekGuideMission::GetData(UIGuideMission::questID());
    const auto unit = UserManager::GetUserUnit(characterId);
    // A unit record with an amount of 0 does not count as held; with m_bHasOnly set it gets no
    // mark.
    const bool isHeld = unit && unit->amount() > 0;
    GameObjectExtensions::SafeSetActive(
        m_objIndicator, mission && mission->TakesSubType(characterId) && (isHeld || !m_bHasOnly));
}

} // namespace halvek
