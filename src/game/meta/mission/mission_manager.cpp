// The records and the counts. Progress and claims have source files of their own.
#include "game/meta/mission/mission_manager_state.h"

namespace halvek {

// constinit has the holder ready before any dynamic initialization runs, so start-up order cannot
// matter to it. The State inside is made only by CreateSavedValues, which must come before every
// other call here.
constinit ManagerState<MissionManager::State> MissionManager::state{
    "missions are used before SavedValues::Create"};

void MissionManager::CreateSavedValues() {
    state.Create();
}

const MissionManager::Saves<DailyMissionSave>& MissionManager::dailyMissionSaves() {
    // Before the book is loaded this is an empty map, so it can be walked at any time once the
    // state exists. Don't keep the reference, because a restore replaces the records.
    return state().s_dailyMissionSaves.records();
}

const MissionManager::Saves<GuideMissionSave>& MissionManager::guideMissionSaves() {
    return state().s_guideMissionSaves.records();
}

const MissionManager::Saves<AchievementSave>& MissionManager::achievementSaves() {
    return state().s_achievementSaves.records();
}

std::shared_ptr<DailyMissionSave> MissionManager::GetDailyMissionSave(int iMissionID, bool bCreate) {
    const auto row = HalvekDailyMission::GetData(iMissionID);
    // The table is asked first, so an id without a row never makes a record, even with bCreate. A
    // record whose row has gone can still be found in dailyMissionSaves, but not through here.
    return row ? GetDailyMissionSave(*row, bCreate) : nullptr;
}

std::shared_ptr<DailyMissionSave> MissionManager::GetDailyMissionSave(const HalvekDailyMission& newData,
                                                                      bool bCreate) {
    auto& book = state().s_dailyMissionSaves;
    // The goal matters only to a new record; one already there keeps its own until UpdateMission
    // restarts it. Even with bCreate the result is null while the book is not loaded. Making a
    // record does not save the book, so that is left to the caller.
    return bCreate ? book.FindOrCreate(newData.Key, newData.questCount()) : book.Find(newData.Key);
}

std::shared_ptr<GuideMissionSave> MissionManager::GetGuideMissionSave(int iMissionID, bool bCreate) {
    const auto row = HalvekGuideMission::GetData(iMissionID);
    return row ? GetGuideMissionSave(*row, bCreate) : nullptr;
}

std::shared_ptr<GuideMissionSave> MissionManager::GetGuideMissionSave(const HalvekGuideMission& newData,
                                                                      bool bCreate) {
    auto& book = state().s_guideMissionSaves;
    const auto record =
        bCreate ? book.FindOrCreate(newData.Key, newData.questCount()) : book.Find(newData.Key);
    // Guide records have no daily restart, so each lookup brings in the table's goal, with or
    // without bCreate. A record made with a goal of 10 has 5 after this if the row now says 5, and
    // its progress stays as it was.
    if (record) record->ChangeGoalCount(newData.questCount());
    return record;
}

std::shared_ptr<AchievementSave> MissionManager::GetAchievementSave(int iMissionID, bool bCreate) {
    const auto row = HalvekAchievement::GetData(iMissionID);
    return row ? GetAchievementSave(*row, bCreate) : nullptr;
}

std::shared_ptr<AchievementSave> MissionManager::GetAchievementSave(const HalvekAchievement& newData,
                                                                    bool bCreate) {
    auto& book = state().s_achievementSaves;
    // A new record starts at the goal for no claims. With a base of 10 and an addition of 5, the
    // goals after 0, 1 and 2 claims are 10, 15 and 20, so a record that is found must keep its own
    // goal: the base would set it back.
    return bCreate ? book.FindOrCreate(newData.Key, newData.questCountBase()) : book.Find(newData.Key);
}

std::shared_ptr<UnitCollectionSave> MissionManager::GetUnitCollectionSave(int argCharID,
                                                                          UnitCollectionType argType) {
    switch (argType) {
        case UnitCollectionType::LEVEL_UP: return GetUnitLevelUpSave(argCharID);
        case UnitCollectionType::EVOLVE: return GetUnitEvolveSave(argCharID);
        // Any other value gives null, just as a character without a record does, so one null check
        // covers both.
        default: return nullptr;
    }
}

std::shared_ptr<UnitCollectionSave> MissionManager::GetUnitLevelUpSave(int argCharID) {
    // Only looks the record up and never makes one, so asking about a character cannot start its
    // collection.
    return state().s_unitLevelUpSaves.Find(argCharID);
}

std::shared_ptr<UnitCollectionSave> MissionManager::GetUnitEvolveSave(int argCharID) {
    return state().s_unitEvolveSaves.Find(argCharID);
}

int MissionManager::completeDailyMissionCount() {
    // A held figure that is not recounted here, so it is as fresh as its last update.
    return state().s_iCompleteDailyMissionCount.value();
}

void MissionManager::SubscribeCompleteDailyMissionCount(const CountObserver& onChanged, bool bCallbackNow) {
    // Removal takes the observer itself and not a token, so a subscriber has to keep the one it
    // passes here.
    state().s_iCompleteDailyMissionCount.AddObserver(onChanged, bCallbackNow);
}

void MissionManager::UnsubscribeCompleteDailyMissionCount(const CountObserver& onChanged) {
    state().s_iCompleteDailyMissionCount.DelObserver(onChanged);
}

int MissionManager::completeAchievementCount() {
    return state().s_iCompleteAchievementCount.value();
}

void MissionManager::SubscribeCompleteAchievementCount(const CountObserver& onChanged, bool bCallbackNow) {
    state().s_iCompleteAchievementCount.AddObserver(onChanged, bCallbackNow);
}

void MissionManager::UnsubscribeCompleteAchievementCount(const CountObserver& onChanged) {
    state().s_iCompleteAchievementCount.DelObserver(onChanged);
}

int MissionManager::completeHeroCollectionCount() {
    return state().s_iCompleteHeroCollectionCount.value();
}

void MissionManager::SubscribeCompleteHeroCollectionCount(const CountObserver& onChanged, bool bCallbackNow) {
    state().s_iCompleteHeroCollectionCount.AddObserver(onChanged, bCallbackNow);
}

void MissionManager::UnsubscribeCompleteHeroCollectionCount(const CountObserver& onChanged) {
    state().s_iCompleteHeroCollectionCount.DelObserver(onChanged);
}

int MissionManager::completeUnitCollectionCount() {
    return state().s_iCompleteUnitCollectionCount.value();
}

void MissionManager::SubscribeCompleteUnitCollectionCount(const CountObserver& onChanged, bool bCallbackNow) {
    state().s_iCompleteUnitCollectionCount.AddObserver(onChanged, bCallbackNow);
}

void MissionManager::UnsubscribeCompleteUnitCollectionCount(const CountObserver& onChanged) {
    // Each of the four counts has its own observers inside the State, so an observer must be
    // removed from the same count that it was added to.
    state().s_iCompleteUnitCollectionCount.DelObserver(onChanged);
}

} // namespace halvek
