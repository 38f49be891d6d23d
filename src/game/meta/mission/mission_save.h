#pragma once

#include <algorithm>

#include "foundation/util/number_extensions.h"
#include "framework/time/time_manager.h"

namespace halvek {

enum class MissionState { NONE, PROGRESS, COMPLETE, REWARDED };

/// The player's progress on one goal. An operation returns true only when it changed the record, which it
/// then stamps with the local time and announces. Reading a saved record does neither.
template <class Record>
class MissionSave {
public:
    using STATE = MissionState;

    static inline EventEx::Type<const Record&> onChanged;

    /// Not a constructor, because the record is announced as a whole `Record`.
    static std::shared_ptr<Record> Create(int newID, int newGoalCount) {
        const auto record = std::make_shared<Record>();
        record->m_iMissionID = newID;
        record->Initialize(newGoalCount);
        return record;
    }

    virtual ~MissionSave() = default;

    int missionID() const { return m_iMissionID; }
    int goalCount() const { return m_iGoalCount; }
    int goalProgress() const { return m_iGoalProgress; }
    DateTime lastProgressTime() const { return m_dateLastProgress; }
    bool isComplete() const { return state() == STATE::COMPLETE; }

    virtual STATE state() const {
        if (m_bRewarded) return STATE::REWARDED;
        return m_iGoalProgress < m_iGoalCount ? STATE::PROGRESS : STATE::COMPLETE;
    }

    virtual void Initialize(int newGoalCount) {
        m_iGoalProgress = 0;
        SetGoal(newGoalCount);
    }

    /// Stops at the goal, and stays there.
    virtual bool SetProgress(int iProgress) {
        if (iProgress == m_iGoalProgress || state() != STATE::PROGRESS) return false;
        m_iGoalProgress = std::max(std::min(iProgress, m_iGoalCount), 0);
        StampAndAnnounce();
        return true;
    }

    bool IncProgress(int iCount) { return SetProgress(IntExtensions::SafeAdd(m_iGoalProgress, iCount)); }

    bool SetRewarded() {
        if (!isComplete()) return false;
        m_bRewarded = true;
        StampAndAnnounce();
        return true;
    }

protected:
    static void DescribeShared(Fields<Record>& fields) {
        fields.Add("m_iMissionID", &MissionSave::m_iMissionID)
            .Add("m_iGoalCount", &MissionSave::m_iGoalCount)
            .Add("m_iGoalProgress", &MissionSave::m_iGoalProgress)
            .Add("m_dateLastProgress", &MissionSave::m_dateLastProgress)
            .Add("m_bRewarded", &MissionSave::m_bRewarded);
    }

    /// For a counter that runs on past its goal, in any state.
    bool SetOpenEndedProgress(int iProgress) {
        if (iProgress == m_iGoalProgress) return false;
        m_iGoalProgress = std::max(iProgress, 0);
        StampAndAnnounce();
        return true;
    }

    void SetGoal(int goal) {
        m_iGoalCount = goal;
        m_bRewarded = false;
        StampAndAnnounce();
    }

    void Announce() const { onChanged.Call(static_cast<const Record&>(*this)); }

    int m_iMissionID = 0;
    int m_iGoalCount = 0;
    int m_iGoalProgress = 0;
    DateTime m_dateLastProgress;
    bool m_bRewarded = false;

private:
    void StampAndAnnounce() {
        m_dateLastProgress = TimeManager::LocalNow();
        Announce();
    }
};

} // namespace halvek
