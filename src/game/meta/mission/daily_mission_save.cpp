/*
 * Keeps a daily mission's record in step with the local day. On a new day UpdateMission either
 * restarts the record with the goal from the table or, when the row is gone, marks it deleted,
 * after which its state reads NONE and later updates leave it alone.
 */
#include "game/meta/mission/daily_mission_save.h"

#include "foundation/util/date_time_extensions.h"
#include "game/meta/mission/halvek_daily_mission.h"

namespace halvek {

void DailyMissionSave::Describe(Fields<DailyMissionSave>& fields) {
    DescribeShared(fields);
    HALVEK_FIELDS(fields, m_bDeleted, m_bAdRewarded);
}

void DailyMissionSave::Initialize(int newGoalCount) {
    m_bAdRewarded = false;
    MissionSave::Initialize(newGoalCount);
}

bool DailyMissionSave::SetAdRewarded() {
    // A deleted record is refused here too, since its state is never REWARDED.
    if (state() != STATE::REWARDED || m_bAdRewarded) return false;
    m_bAdRewarded = true;
    Announce();
    return true;
}

bool DailyMissionSave::UpdateMission() {
    if (m_bDeleted || !DateTimeExtensions::HasDayPassed(m_dateLastProgress, TimeManager::LocalNow()))
        return false;
    if (const auto row = HalvekDailyMission::GetData(m_iMissionID)) {
        Initialize(row->questCount());
    } else {
        m_bDeleted = true;
    }
    Announce();
    return true;
}

} // namespace halvek
