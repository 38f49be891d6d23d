#pragma once

#include "game/meta/mission/mission_save.h"

namespace halvek {

/// A lifetime count and the steps claimed for it. It is never left rewarded: a claim sets the next goal.
class AchievementSave final : public MissionSave<AchievementSave> {
public:
    static void Describe(Fields<AchievementSave>& fields) {
        DescribeShared(fields);
        HALVEK_FIELDS(fields, m_iRewardCount);
    }

    int rewardCount() const { return m_iRewardCount; }

    bool SetProgress(int iProgress) override { return SetOpenEndedProgress(iProgress); }

    bool NextStep(int argGoalCount) {
        if (!isComplete()) return false;
        ++m_iRewardCount;
        SetGoal(argGoalCount);
        return true;
    }

private:
    int m_iRewardCount = 0;
};

} // namespace halvek
