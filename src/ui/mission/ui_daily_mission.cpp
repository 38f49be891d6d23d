/*
 * Describes the popup's fields; its behaviour comes from UIMissionList and UIPopupGlobal.
 */
#include "ui/mission/ui_daily_mission.h"

namespace halvek {

void UIDailyMission::Describe(Fields<UIDailyMission>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_makerItem);
}

} // namespace halvek
