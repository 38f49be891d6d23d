#pragma once

#include "game/meta/mission/mission_manager.h"
#include "ui/guide/ui_guide_mission.h"

namespace halvek {

/// The step that the guide shows, if it is of that kind and still to be done.
inline std::shared_ptr<HalvekGuideMission> GuideAsksFor(QUEST_TYPE type) {
    const auto step = HalvekGuideMission::GetData(UIGuideMission::questID());
    if (!step || step->QuestType != type) return nullptr;
    const auto record = MissionManager::GetGuideMissionSave(step->Key, false);
    return !record || record->state() < MissionState::COMPLETE ? step : nullptr;
}

} // namespace halvek
