#pragma once

#include "game/meta/mission/mission_book.h"
#include "game/meta/mission/mission_manager.h"

namespace halvek {

/// For the manager's own source files.
struct MissionManager::State {
    MissionBook<UnitCollectionSave>& Milestones(UnitCollectionType type) {
        return type == UnitCollectionType::EVOLVE ? s_unitEvolveSaves : s_unitLevelUpSaves;
    }

    // Saved, and pulled in this order.
    MissionBook<DailyMissionSave> s_dailyMissionSaves{"CLOUD_MISSION_SAVES"};
    MissionBook<GuideMissionSave> s_guideMissionSaves{"CLOUD_GUIDE_MISSION_SAVES"};
    MissionBook<AchievementSave> s_achievementSaves{"CLOUD_ACHIEVEMENT_SAVES"};
    MissionBook<UnitCollectionSave> s_unitLevelUpSaves{"CLOUD_UNIT_LEVELUP_SAVES"};
    MissionBook<UnitCollectionSave> s_unitEvolveSaves{"CLOUD_UNIT_EVOLVE_SAVES"};

    EventEx::Value<int> s_iCompleteDailyMissionCount;
    EventEx::Value<int> s_iCompleteAchievementCount;
    EventEx::Value<int> s_iCompleteHeroCollectionCount;
    EventEx::Value<int> s_iCompleteUnitCollectionCount;
};

} // namespace halvek
