#pragma once

#include "game/meta/mission/mission_save.h"

namespace halvek {

/// Today's progress on a daily mission.
class DailyMissionSave final : public MissionSave<DailyMissionSave> {
public:
    static void Describe(Fields<DailyMissionSave>& fields);

    /// Its row has left the table.
    bool isDeleted() const { return m_bDeleted; }
    bool isAdRewarded() const { return m_bAdRewarded; }

    STATE state() const override { return m_bDeleted ? STATE::NONE : MissionSave::state(); }
    void Initialize(int newGoalCount) override;

    /// Once a day, after the claim.
    bool SetAdRewarded();
    /// Starts again, with the table's present goal, when the last change was on another day.
    bool UpdateMission();

private:
    bool m_bDeleted = false;
    bool m_bAdRewarded = false;
};

} // namespace halvek
