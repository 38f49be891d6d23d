/*
 * Pays the daily attendance reward and the extra reward for a video, and starts the cycle again
 * after its last day. The day to claim is worked out from two saved values, the last attended day
 * and its time, so requests and the scene object share one static state. `CreateSavedValues` has
 * to run before any of it is used. A request checks, grants, saves and then raises its event, so
 * listeners already see the new state.
 */
#include "game/meta/attendance/attendance_manager.h"

#include "foundation/util/date_time_extensions.h"
#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_value_date_time.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {
namespace {

void GrantAttendance(CurrencyAmount money, UnitAmount units, const char* reason) {
    UserManager::AddMoney(money, reason);
    if (!units.isEmpty()) AttendanceManager::onAttendUnitReward.BatchCall(UserManager::AddUserUnit(units));
}

} // namespace

struct AttendanceManager::State {
    using Days = std::vector<int>;

    CloudObEncInt s_iLastAttendDay{"CLOUD_LAST_ATTEND_DAY", ConflictRule::Latest, 0, 0};
    CloudValueDateTime s_dateLastAttend{"CLOUD_LAST_ATTEND_TIME", ConflictRule::Highest, {}, {}};
    CloudData<Days> s_lstAdRewardDays{"CLOUD_AD_REWARD_DAYS", ConflictRule::Latest, std::make_shared<Days>(),
                                      std::make_shared<Days>()};
};

constinit ManagerState<AttendanceManager::State> AttendanceManager::state{
    "attendance is used before SavedValues::Create"};

void AttendanceManager::CreateSavedValues() {
    state.Create();
}

ObEncInt& AttendanceManager::lastAttendDay() {
    return state().s_iLastAttendDay.observer();
}

DateTime AttendanceManager::lastAttendTime() {
    return state().s_dateLastAttend.value();
}

std::vector<int> AttendanceManager::adRewardedDays() {
    const auto days = state().s_lstAdRewardDays.value();
    return days ? *days : State::Days();
}

bool AttendanceManager::isAttendToday() {
    return !DateTimeExtensions::HasDayPassed(lastAttendTime(), TimeManager::LocalNow());
}

int AttendanceManager::todayAttendNo() {
    const int last = lastAttendDay().Value();
    // Once attended, today keeps its number. Otherwise the next row is due, and the table size is
    // the wrap point: with 7 rows, a last day of 3 gives 4, and 7 gives 1.
    if (isAttendToday()) return last;
    return last < std::ssize(HalvekAttendance::Table()) ? last + 1 : 1;
}

bool AttendanceManager::IsAdRewarded(int day) {
    return std::ranges::count(adRewardedDays(), day) > 0;
}

bool AttendanceManager::ReqAttendDay(int day) {
    const auto row = HalvekAttendance::GetData(day);
    // After today's claim `todayAttendNo` returns the last day itself, so the final comparison is
    // what refuses a second claim on the same date.
    if (!row || day != todayAttendNo() || day == lastAttendDay().Value()) return false;
    GrantAttendance(row->rewardMoney(), row->rewardUnit(), "출석보상");
    state().s_iLastAttendDay.SetValue(day);
    state().s_dateLastAttend.SetValue(TimeManager::LocalNow());
    onAttendDay.Call(*row);
    return true;
}

bool AttendanceManager::ReqAdReward(int day) {
    const auto row = HalvekAttendance::GetData(day);
    // Days beyond the last attended one are refused, so with a last day of 3 the videos of days 1
    // to 3 can still be claimed, once each.
    if (!row || IsAdRewarded(day) || lastAttendDay().Value() < day) return false;
    GrantAttendance(row->adRewardMoney(), row->adRewardUnit(), "출석추가보상");
    // The list is changed in place behind its pointer rather than through `SetValue`, so the save
    // has to be asked for explicitly.
    state().s_lstAdRewardDays.value()->push_back(day);
    state().s_lstAdRewardDays.SaveLocal();
    onAdRewarded.Call(*row);
    return true;
}

void AttendanceManager::OnStart() {
    GameScene::onStartGame.Add({this, &AttendanceManager::OnLoadComplete});
    TimeManager::onLocalDayPassed.Add({this, &AttendanceManager::OnLocalDayPassed});
    // The start event may have passed before this object existed. A repeated call does no harm,
    // since `Initialize` works at most once per local day.
    if (GameScene::isInitialized()) OnLoadComplete();
}

void AttendanceManager::OnDestroy() {
    GameScene::onStartGame.Delete({this, &AttendanceManager::OnLoadComplete});
    TimeManager::onLocalDayPassed.Delete({this, &AttendanceManager::OnLocalDayPassed});
}

void AttendanceManager::Initialize() {
    // Before the load every player looks new, and the stored day would be written over.
    if (!UserManager::isLoadCompleted()) return;

    const DateTime now = TimeManager::LocalNow();
    if (!DateTimeExtensions::HasDayPassed(m_dateInitialized, now)) return;
    m_dateInitialized = now;
    // A new cycle begins when day 1 is due and not yet taken. Clearing on any other day would lose
    // the progress and the list of claimed videos.
    if (todayAttendNo() != 1 || isAttendToday()) return;

    state().s_lstAdRewardDays.SetValue(std::make_shared<State::Days>());
    state().s_iLastAttendDay.SetValue(0);
    onInitPeriod.Call();
}

} // namespace halvek
