/*
 * Defines the daily mission popup as a mission list over a global popup, adding only its field
 * description.
 */
#pragma once

#include "ui/framework/ui_popup_global.h"
#include "ui/mission/ui_mission_list.h"

namespace halvek {

// Declared ahead because the class is a template argument of its own base.
class UIDailyMission;
class UIDailyMissionItem;
struct HalvekDailyMission;

extern template class UIMissionList<UIPopupGlobal<UIDailyMission>, HalvekDailyMission, UIDailyMissionItem>;

/// The popup that lists every daily mission.
class UIDailyMission
    : public UIMissionList<UIPopupGlobal<UIDailyMission>, HalvekDailyMission, UIDailyMissionItem> {
public:
    static void Describe(Fields<UIDailyMission>& fields);
};

} // namespace halvek
