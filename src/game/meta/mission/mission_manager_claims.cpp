#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/mission_manager_state.h"
#include "services/analytics/halvek_firebase_manager.h"

namespace halvek {
namespace {

constexpr const char* kAchievementReason = "업적보상";

void GrantMissionUnits(UnitAmount units) {
    if (!units.isEmpty()) MissionManager::onUnitRewaraded.BatchCall(UserManager::AddUserUnit(units));
}

bool TakeAchievementStep(const HalvekAchievement& row, AchievementSave& record) {
    return record.NextStep(row.GetQuestCount(record.rewardCount() + 1));
}

} // namespace

void MissionManager::RequestDailyMissionReward(int iMissionID) {
    const auto record = GetDailyMissionSave(iMissionID, false);
    if (!record || !record->SetRewarded()) return;
    UserManager::AddMoney(HalvekDailyMission::GetData(iMissionID)->rewardMoney(), "일일미션보상");
    onDailyMissionRewarded.Call(*record);
    state().s_dailyMissionSaves.SaveLocal();
}

void MissionManager::RequestDailyMissionAdReward(int iMissionID) {
    const auto record = GetDailyMissionSave(iMissionID, false);
    if (!record || !record->SetAdRewarded()) return;
    UserManager::AddMoney(HalvekDailyMission::GetData(iMissionID)->adRewardMoney(), "일일미션추가보상");
    onDailyMissionAdRewarded.Call(*record);
    state().s_dailyMissionSaves.SaveLocal();
}

void MissionManager::RequestGuideMissionReward(int iMissionID) {
    const auto record = GetGuideMissionSave(iMissionID, false);
    if (!record || !record->SetRewarded()) return;

    const auto row = HalvekGuideMission::GetData(iMissionID);
    for (const CurrencyAmount money : row->moneyRewards()) UserManager::AddMoney(money, "튜토리얼보상");
    for (const UnitAmount units : row->unitRewards()) GrantMissionUnits(units);
    UnitGenerator::AddGenPoint(row->rewardSummonPoint());
    onGuideMissionRewarded.Call(*record);
    state().s_guideMissionSaves.SaveLocal();
    HalvekFirebaseManager::LogTutorialFunnel(iMissionID);
}

void MissionManager::RequestAchievementReward(int iMissionID) {
    const auto row = HalvekAchievement::GetData(iMissionID);
    const auto record = GetAchievementSave(iMissionID, false);
    if (!record || !TakeAchievementStep(*row, *record)) return;
    UserManager::AddMoney(row->rewardMoney(), kAchievementReason);
    GrantMissionUnits(row->rewardUnit());
    onAchievementRewarded.Call(*record);
    state().s_achievementSaves.SaveLocal();
}

void MissionManager::RequestAchievementRewardAll() {
    std::vector<CurrencyAmount> money;
    std::vector<UnitAmount> units;
    for (const auto& record : achievementSaves().Values()) {
        const auto row = record ? HalvekAchievement::GetData(record->missionID()) : nullptr;
        if (!row || !TakeAchievementStep(*row, *record)) continue;
        if (!row->rewardMoney().isEmpty()) money.push_back(row->rewardMoney());
        if (!row->rewardUnit().isEmpty()) units.push_back(row->rewardUnit());
    }
    for (const CurrencyAmount amount : money) UserManager::AddMoney(amount, kAchievementReason);
    for (const UnitAmount amount : units) GrantMissionUnits(amount);
    onAchievementRewardedAll.Call(money, units);
    state().s_achievementSaves.SaveLocal();
}

bool MissionManager::ReqUnitCollectionReward(int argCharID, UnitCollectionType argType) {
    const auto record = GetUnitCollectionSave(argCharID, argType);
    const auto character = Unit::GetCharacterData(argCharID);
    const auto rewards = character ? HalvekUnitReward::GetData(character->rank()) : nullptr;
    if (!record || !rewards || !record->NextStep()) return false;

    const CurrencyAmount reward = rewards->GetReward(argType);
    UserManager::AddMoney(reward, "유닛수집보상");
    onUnitCollectionRewarded.Call(*record, reward);
    state().Milestones(argType).SaveLocal();
    UpdateUnitCollectionSaves();
    return true;
}

} // namespace halvek
