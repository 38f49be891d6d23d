/*
 * Marks a laboratory row whose research option the mission accepts and whose level is below the
 * maximum; if the mission or the research is not found, the mark is hidden.
 */
#include "ui/guide/ui_guide_indicator_lab_item.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/halvek_guide_mission.h"
#include "ui/guide/ui_guide_mission.h"
#include "ui/laboratory/ui_lab_list_item.h"

namespace halvek {

void UIGuideIndicatorLabItem::Describe(Fields<UIGuideIndicatorLabItem>& fields) {
    fields.Base<UIGuideMissionIndicator>();
    HALVEK_FIELDS(fields, m_objIndicator, m_uiLabItem);
}

void UIGuideIndicatorLabItem::Retarget() {
    const auto mission = HalvekGuideMission::GetData(UIGuideMission::questID());
    const auto research = m_uiLabItem ? HalvekLab::GetData(m_uiLabItem->labID()) : nullptr;
    const bool counts =
        mission && research && mission->TakesSubType(static_cast<int>(research->researchOption()));
    // `counts` is tested first because it implies a research row, which the level check reads.
    // Level 4 of 5 is marked, 5 of 5 is not.
    GameObjectExtensions::SafeSetActive(
        m_objIndicator, counts && UserManager::GetLabLevel(research->Key) < research->maxLevel());
}

} // namespace halvek
