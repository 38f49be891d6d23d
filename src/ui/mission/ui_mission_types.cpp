/*
 * Registers the components of the reward, player level, mission, guide, attendance and chest
 * screens with Types. A new component for these screens needs its header included above and its
 * name in one of the lists below.
 */
#include "ui/mission/ui_mission_types.h"

#include "ui/attendance/ui_attend_day_item.h"
#include "ui/attendance/ui_attend_indicator.h"
#include "ui/attendance/ui_attendance.h"
#include "ui/chest/ui_touch_chest.h"
#include "ui/guide/ui_guide_indicator_add_team.h"
#include "ui/guide/ui_guide_indicator_character.h"
#include "ui/guide/ui_guide_indicator_dashboard_menu.h"
#include "ui/guide/ui_guide_indicator_lab_item.h"
#include "ui/guide/ui_guide_indicator_merge.h"
#include "ui/guide/ui_guide_indicator_move_team.h"
#include "ui/guide/ui_guide_indicator_upgrade.h"
#include "ui/guide/ui_guide_mission.h"
#include "ui/guide/ui_guide_mission_indicator.h"
#include "ui/mission/mission_indicators.h"
#include "ui/mission/ui_achievement.h"
#include "ui/mission/ui_achievement_item.h"
#include "ui/mission/ui_achievement_shortcut.h"
#include "ui/mission/ui_daily_mission.h"
#include "ui/mission/ui_daily_mission_item.h"
#include "ui/mission/ui_unit_collection_item.h"
#include "ui/player_level/ui_player_level.h"
#include "ui/player_level/ui_player_level_lock.h"
#include "ui/player_level/ui_player_level_up_noti.h"
#include "ui/player_level/ui_player_lv_reward_indicator.h"
#include "ui/reward/ui_reward_item.h"
#include "ui/reward/ui_reward_noti.h"
#include "ui/reward/ui_reward_noti_sub.h"
#include "ui/reward/ui_system_reward.h"

namespace halvek {

void RegisterMissionUiTypes() {
    // Register takes lists of different lengths, here from one to four types, so the calls can be
    // grouped by subject.
    Types::Register<UIRewardItem, UIRewardNoti, UIRewardNotiSub, UISystemReward>();
    Types::Register<UIPlayerLevel, UIPlayerLevelLock, UIPlayerLevelUpNoti, UIPlayerLvRewardIndicator>();
    // UIMissionList is a template used only as a base, so the popup and the achievement screen are
    // listed under their own names. UIClaimIndicator is not listed either: its CountWaiting is
    // pure, so only its three subclasses can be created.
    Types::Register<UIDailyMission, UIDailyMissionItem, UIDailyMissionIndicator>();
    Types::Register<UIAchievement, UIAchievementItem, UIAchievementIndicator, UIAchievementShortcut>();
    // One indicator class covers units, heroes and both, as its m_eType field makes the choice.
    Types::Register<UIUnitCollectionItem, UIUnitCollectionIndicator>();
    Types::Register<UIGuideMission, UIGuideMissionIndicator>();
    Types::Register<UIGuideIndicatorAddTeam, UIGuideIndicatorMerge, UIGuideIndicatorMoveTeam>();
    Types::Register<UIGuideIndicatorCharacter, UIGuideIndicatorLabItem, UIGuideIndicatorDashboardMenu,
                    UIGuideIndicatorUpgrade>();
    Types::Register<UIAttendance, UIAttendDayItem, UIAttendIndicator>();
    Types::Register<UITouchChest>();
}

} // namespace halvek
