/*
 * Defines the achievement screen as a mission list on top of a dashboard mode, with a claim for
 * all rewards.
 */
#pragma once

#include "ui/dashboard/ui_dashboard_mode.h"
#include "ui/mission/ui_mission_list.h"

namespace halvek {

class UIAchievementItem;
struct HalvekAchievement;

// Stops includers from instantiating the list themselves; its member bodies are in
// ui_mission_list.cpp.
extern template class UIMissionList<UIDashboardMode, HalvekAchievement, UIAchievementItem>;

/// The dashboard screen that lists every achievement.
class UIAchievement : public UIMissionList<UIDashboardMode, HalvekAchievement, UIAchievementItem> {
public:
    static void Describe(Fields<UIAchievement>& fields);

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::ACHIEVEMENT; }

    void OnClickRewardAll();
};

} // namespace halvek
