#pragma once

#include "game/data/tables/halvek_unit_reward.h"
#include "game/meta/mission/mission_save.h"

namespace halvek {

/// One character's level or evolve milestones. Its `missionID` is the character's id.
class UnitCollectionSave final : public MissionSave<UnitCollectionSave> {
public:
    using TYPE = UnitCollectionType;

    static constexpr int LEVELUP_REWARD_INTERVAL = 100;
    static constexpr int EVOLVE_REWARD_INTERVAL = 1;

    static void Describe(Fields<UnitCollectionSave>& fields);
    static std::shared_ptr<UnitCollectionSave> Create(int newID, TYPE argType);

    static int GetStartingGoal(TYPE argType);
    /// Whether the character can go no further than this goal.
    static bool IsMaxStep(int argCharID, TYPE argType, int argGoalCount);

    TYPE type() const { return m_eType; }
    /// The goal claimed last; 0 before the first claim.
    int rewardGoal() const { return m_iRewardGoalCount; }
    bool isMaxStep() const { return IsMaxStep(m_iMissionID, m_eType, m_iGoalCount); }

    bool SetProgress(int iProgress) override { return SetOpenEndedProgress(iProgress); }
    bool NextStep(int argGoalCount);
    bool NextStep();

private:
    TYPE m_eType = TYPE::NONE;
    int m_iRewardGoalCount = 0;
};

} // namespace halvek
