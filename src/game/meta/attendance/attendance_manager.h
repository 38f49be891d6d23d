#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/meta/attendance/halvek_attendance.h"

namespace halvek {

class IUnitInstance;

/// One reward for each local day on which the player comes back, through a cycle of days that a missed day
/// does not break. The state is static; the one object in the scene begins each new cycle.
class AttendanceManager : public Component {
public:
    static inline EventEx::Type<> onInitPeriod;
    static inline EventEx::Type<const HalvekAttendance&> onAttendDay, onAdRewarded;
    /// For each figure that a reward put in the room.
    static inline EventEx::Type<std::shared_ptr<IUnitInstance>> onAttendUnitReward;

    static void CreateSavedValues();

    /// 0 until a day of this cycle has been attended.
    static ObEncInt& lastAttendDay();
    static DateTime lastAttendTime();
    static std::vector<int> adRewardedDays();
    static bool isAttendToday();
    /// The day that today's attendance takes, or has taken.
    static int todayAttendNo();
    static bool IsAdRewarded(int day);

    static bool ReqAttendDay(int day);
    /// For after a video: once for each attended day of the cycle, even days later.
    static bool ReqAdReward(int day);

private:
    struct State;
    static ManagerState<State> state;

    void OnStart() override;
    void OnDestroy() override;

    void OnLoadComplete() { Initialize(); }
    void OnLocalDayPassed() { Initialize(); }
    void Initialize();

    DateTime m_dateInitialized;
};

} // namespace halvek
