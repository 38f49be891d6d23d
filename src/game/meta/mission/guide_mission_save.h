#pragma once

#include "game/meta/mission/mission_save.h"

namespace halvek {

/// Progress on a step of the guide, which counts even before the guide gets there.
class GuideMissionSave final : public MissionSave<GuideMissionSave> {
public:
    static void Describe(Fields<GuideMissionSave>& fields) { DescribeShared(fields); }

    /// Follows a changed table, silently.
    void ChangeGoalCount(int argGoalCount) { m_iGoalCount = argGoalCount; }
};

} // namespace halvek
