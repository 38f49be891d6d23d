/*
 * Turns reward events of the attendance, mission and user managers into a toast with a title and a
 * list of rows. OnStart builds the list and hooks the handlers, and OnDestroy lets them go. Each
 * handler works out a title and the amounts, then goes through ShowReward, which stops the running
 * toast, refills it and plays it again. Units are added after that call, because ShowReward
 * empties the list.
 */
#include "ui/reward/ui_reward_noti.h"

#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/mission/mission_manager.h"

namespace halvek {

namespace {

// The title text fills {0}: for attendance that is the day's Key as a number, for missions the
// quest name.
constexpr const char* kAttendanceTitle = "[{0}일차] 출석 보상";
constexpr const char* kMissionTitle = "[{0}] 보상";

// Gives the title for a unit collection reward. Types other than these two get an empty title, but
// their reward still goes to the list.
const char* MilestoneTitle(UnitCollectionType type) {
    switch (type) {
        case UnitCollectionType::LEVEL_UP: return "TXT_UNIT_LV_UP_REWARDED";
        case UnitCollectionType::EVOLVE: return "TXT_UNIT_EVOLVE_REWARDED";
        default: return "";
    }
}

} // namespace

void UIRewardNoti::Describe(Fields<UIRewardNoti>& fields) {
    fields.Base<UINotiBase>();
    HALVEK_FIELDS(fields, m_txtTitle);
    DescribeList(fields);
}

void UIRewardNoti::OnStart() {
    UINotiBase::OnStart();
    // Needed before the subscriptions: without the maker AddRows drops everything, and an event
    // would play a toast with no rows.
    MakeList();
    _subscriptions.Add(AttendanceManager::onAttendDay, {this, &UIRewardNoti::OnAttendDay});
    _subscriptions.Add(AttendanceManager::onAdRewarded, {this, &UIRewardNoti::OnAttendAdRewarded});
    _subscriptions.Add(MissionManager::onDailyMissionRewarded, {this, &UIRewardNoti::OnDailyMissionRewarded});
    _subscriptions.Add(MissionManager::onDailyMissionAdRewarded,
                       {this, &UIRewardNoti::OnDailyMissionAdRewarded});
    _subscriptions.Add(MissionManager::onGuideMissionRewarded, {this, &UIRewardNoti::OnGuideMissionRewarded});
    _subscriptions.Add(MissionManager::onAchievementRewarded, {this, &UIRewardNoti::OnAchievementRewarded});
    _subscriptions.Add(MissionManager::onAchievementRewardedAll,
                       {this, &UIRewardNoti::OnAchievementRewardedAll});
    _subscriptions.Add(MissionManager::onUnitCollectionRewarded,
                       {this, &UIRewardNoti::OnUnitCollectionRewarded});
    _subscriptions.Add(UserManager::onPlayerLevelReward, {this, &UIRewardNoti::OnPlayerLevelReward});
    _subscriptions.Add(UserManager::onSeasonDailyRewardReceived,
                       {this, &UIRewardNoti::OnSeasonDailyRewardReceived});
    _subscriptions.Add(UserManager::onUnitHeroConversionReward,
                       {this, &UIRewardNoti::OnUnitHeroConversionReward});
}

void UIRewardNoti::OnDestroy() {
    UINotiBase::OnDestroy();
    // The subscriptions hold this object as their target, so they must not outlive it.
    _subscriptions.Clear();
}

void UIRewardNoti::SetTitle(std::string text, std::string format) {
    TextEx::SetLocalizedTextFormat(m_txtTitle, std::move(text), std::move(format));
}

void UIRewardNoti::ShowReward(std::string title, std::span<const CurrencyAmount> amounts) {
    ShowReward(std::move(title), {}, amounts);
}

void UIRewardNoti::ShowReward(std::string title, std::string format,
                              std::span<const CurrencyAmount> amounts) {
    // The running toast is stopped before its title and rows change. The old rows go before the
    // new ones come, otherwise both rewards would stand in one list.
    Stop();
    SetTitle(std::move(title), std::move(format));
    ClearRewards();
    AddRewardMoney(amounts);
    Play();
}

// For rewards of at most one currency and one unit; either may be empty and then gets no row. The
// arrays live only until their call ends, so the spans made from them must not be kept.
void UIRewardNoti::ShowOne(std::string title, std::string format, CurrencyAmount money, UnitAmount units) {
    ShowReward(std::move(title), std::move(format), std::array{money});
    // Has to follow ShowReward, whose ClearRewards would wipe a unit row added earlier.
    AddRewardUnits(std::array{units});
}

void UIRewardNoti::OnAttendDay(const HalvekAttendance& day) {
    ShowOne(std::to_string(day.Key), kAttendanceTitle, day.rewardMoney(), day.rewardUnit());
}

void UIRewardNoti::OnAttendAdRewarded(const HalvekAttendance& day) {
    ShowOne(std::to_string(day.Key), kAttendanceTitle, day.adRewardMoney(), day.adRewardUnit());
}

// The save is used only for its mission ID; the name and the amount come from the table row. An ID
// without a row shows nothing and leaves the current toast alone.
void UIRewardNoti::OnDailyMissionRewarded(const DailyMissionSave& save) {
    const auto row = HalvekDailyMission::GetData(save.missionID());
    if (row) ShowOne(row->questName(), "[{0}] 완료 보상", row->rewardMoney());
}

void UIRewardNoti::OnDailyMissionAdRewarded(const DailyMissionSave& save) {
    const auto row = HalvekDailyMission::GetData(save.missionID());
    if (row) ShowOne(row->questName(), "[{0}] 추가 보상", row->adRewardMoney());
}

// A guide mission can bring several currencies and units, so it passes whole lists and not the
// single pair that ShowOne takes.
void UIRewardNoti::OnGuideMissionRewarded(const GuideMissionSave& save) {
    const auto row = HalvekGuideMission::GetData(save.missionID());
    if (!row) return;
    ShowReward(row->questName(), kMissionTitle, row->moneyRewards());
    AddRewardUnits(row->unitRewards());
}

void UIRewardNoti::OnAchievementRewarded(const AchievementSave& save) {
    const auto row = HalvekAchievement::GetData(save.missionID());
    if (row) ShowOne(row->questName(), kMissionTitle, row->rewardMoney(), row->rewardUnit());
}

void UIRewardNoti::OnAchievementRewardedAll(const std::vector<CurrencyAmount>& money,
                                            const std::vector<UnitAmount>& units) {
    ShowReward("TXT_ACHIEVEMENT_REWARDED_ALL", money);
    AddRewardUnits(units);
}

void UIRewardNoti::OnUnitCollectionRewarded(const UnitCollectionSave& save, CurrencyAmount reward) {
    ShowOne(MilestoneTitle(save.type()), {}, reward);
}

void UIRewardNoti::OnPlayerLevelReward(std::shared_ptr<HalvekLvReward> row) {
    if (row) ShowOne(std::to_string(row->Key), "[Player Level {0}] 보상", row->reward());
}

// Several days can arrive in one event and are shown as one sum. A missing product or a day count
// of zero or less shows nothing.
void UIRewardNoti::OnSeasonDailyRewardReceived(std::shared_ptr<HalvekShop> product, int days) {
    if (!product || days <= 0) return;
    const CurrencyAmount daily = product->repeatRewardMoney();
    // With 50 a day and 3 days, the row shows 150 of that currency.
    ShowOne("TXT_SEASON_TICKET_DAILY_REWARD", {}, {daily.type(), daily.amount() * days});
}

void UIRewardNoti::OnUnitHeroConversionReward(const std::vector<CurrencyAmount>& money) {
    ShowReward("TXT_CONVERSION", money);
}

} // namespace halvek
