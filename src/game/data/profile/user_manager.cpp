/*
 * Brings the player's profile to life and tells the rest of the game when it can be used. Tables
 * load on awake; the saved data is then cleaned, completed for a new player and turned into option
 * totals and indicators by OnLoadComplete. That runs from the cloud event, or straight from
 * OnStart if the data is already there. Update does nothing until it has finished, and OnQuit
 * removes the handlers again.
 */
#include "game/data/profile/user_manager.h"

#include "engine/render/screen.h"
#include "framework/cloud/cloud_manager.h"
#include "framework/time/time_manager.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager_state.h"
#include "game/data/settings/halvek_game_settings.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/tables/halvek_monster.h"
#include "game/data/tables/halvek_tank.h"
#include "game/data/tables/halvek_treasure.h"
#include "game/data/tables/halvek_unit_reward.h"

namespace halvek {

namespace {

/// A damaged or hand-made save can hold a key without a record.
template <class T>
void DropNullEntries(UserManager::ById<T>& records) {
    // The load loops call through these records without a null check, so empty ones must go first.
    for (const int id : records.Keys()) {
        if (!records.at(id)) records.erase(id);
    }
}

} // namespace

constinit ManagerState<UserManager::State> UserManager::state{
    "the profile is used before SavedValues::Create"};

void UserManager::CreateSavedValues() {
    state.Create();
}

void UserManager::LoadTables() {
    HalvekCharNormal::LoadTable();
    HalvekCharHero::LoadTable();
    HalvekMonster::LoadTable();
    HalvekStage::LoadTable();
    OptionList::LoadTable();
    HalvekEvolvePrice::LoadTable();
    HalvekTank::LoadTable();
    HalvekLab::LoadTable();
    HalvekShop::LoadTable();
    HalvekLvReward::LoadTable();
    HalvekTreasure::LoadTable();
    HalvekUnitReward::LoadTable();
    DataHooks::onLoadMetaTables.Call();
    if (!HalvekGameSettings::isLoaded()) HalvekGameSettings::LoadTable();
}

bool UserManager::isLoadCompleted() {
    // The order of the test matters, as the state may not be read before it is created.
    return state.isCreated() && state().isLoadCompleted;
}

void UserManager::OnAwake() {
    // Done before OnStart, which may go straight on to OnLoadComplete and its table lookups.
    LoadTables();
}

void UserManager::OnStart() {
    Screen::SetKeepAwake(true);
    OptionList::onOption.Add(&OnOption);
    CloudManager::onLoadComplete.Add(&OnLoadComplete);
    // The data may have arrived before the handler was added, and that event would then be missed.
    if (CloudManager::isDataLoaded() && state().s_currentStage.isLoaded()) OnLoadComplete();
    state().s_stageElementIndex.observer().AddObserver(&OnStageElementIndex, true);
}

void UserManager::Update() {
    if (!isLoadCompleted()) return;
    UpdateReturnCooltime();
    UpdateShopRecord();
    UpdateSeasonTicket();
}

void UserManager::OnQuit() {
    OptionList::onOption.Delete(&OnOption);
    CloudManager::onLoadComplete.Delete(&OnLoadComplete);
    // Quitting can come before the saved values exist; the handlers below belong to them, so there
    // is nothing to remove.
    if (!state.isCreated()) return;
    state().s_stageElementIndex.observer().DelObserver(&OnStageElementIndex);
    Unsubscribe();
}

void UserManager::OnLoadComplete() {
    DropNullEntries(*state().s_dicUnit);
    DropNullEntries(*state().s_dicHeroes);
    DropNullEntries(*state().s_userTanks);
    DropNullEntries(*state().s_dicShopRecord);

    // Heroes and researches add their full values below. Without clearing, a second load would
    // count them twice.
    OptionList::ClearOptions();
    // Stage 0 marks a profile that was never started. StartNewProfile sets it to 1, so the
    // starting gifts are not given again on the next load.
    if (curStageNo().Value() == 0) StartNewProfile();
    for (const auto& [id, hero] : heroes()) hero->InitOptions();
    for (const auto& line : GetStageElementEnumerator()) line->RefreshRank();
    UpdateTotalStageSum();
    state().s_cloudUserLab->InitLabOptions();
    InitHeroUpgradeIndicators();
    InitLaboratory();
    InitShopRecords();
    UpdateSeasonTicket(TimeManager::LocalNow());
    UpdateReturnCooltime();
    // Subscribed after the setup above, so on a first load the starting gifts and initial values
    // do not run these handlers.
    Subscribe();
    // Called directly, because a total of 0 raises no event and the room would not get its size.
    OnOptionForRoomSize(OPTION::WAITING_ROOM_CAPACITY, OptionList::GetOption(OPTION::WAITING_ROOM_CAPACITY));

    // Set before the event, so that listeners which ask isLoadCompleted already get true.
    state().isLoadCompleted = true;
    onLoadComplete.Call();
}

void UserManager::StartNewProfile() {
    UnitGenerator::FirstStart();
    // With no first unit in the table the team stays empty, but the tank and the stage are still
    // set.
    if (const auto recruit = HalvekCharNormal::GetFirstData()) {
        AddTeamMemberToEmptySlot(teamNormal(), AddUnit(recruit->Key, Vector2(0.0f), true));
    }
    AddTank(DEFAULT_TANK_ID);
    state().s_currentStage.SetValue(1);
    DataHooks::onFirstPlay.Call();
}

void UserManager::Subscribe() {
    onUnitHeroOpened.Add(&OnUnitHeroOpened);
    // An opened hero also counts as an added one, so this event has two handlers, and both must be
    // removed in Unsubscribe.
    onUnitHeroOpened.Add(&OnUnitHeroAdded);
    onUnitHeroAdded.Add(&OnUnitHeroAdded);
    onUnitHeroConversion.Add(&OnUnitHeroAdded);

    userGem().AddObserver(&OnUserGem);
    userGold().AddObserver(&OnUserGold);
    userRPoint().AddObserver(&OnUserRPoint);
    userSoul().AddObserver(&OnUserSoul);
    playerLevel().AddObserver(&OnPlayerLevel);
    stageVoid().coin().AddObserver(&OnNeutralCoin);
    stageFire().coin().AddObserver(&OnFireCoin);
    stageWater().coin().AddObserver(&OnWaterCoin);
    stageWood().coin().AddObserver(&OnWoodCoin);
}

void UserManager::Unsubscribe() {
    // Mirrors Subscribe entry by entry; a handler added there needs its removal here.
    onUnitHeroOpened.Delete(&OnUnitHeroOpened);
    onUnitHeroOpened.Delete(&OnUnitHeroAdded);
    onUnitHeroAdded.Delete(&OnUnitHeroAdded);
    onUnitHeroConversion.Delete(&OnUnitHeroAdded);

    userGem().DelObserver(&OnUserGem);
    userGold().DelObserver(&OnUserGold);
    userRPoint().DelObserver(&OnUserRPoint);
    userSoul().DelObserver(&OnUserSoul);
    playerLevel().DelObserver(&OnPlayerLevel);
    stageVoid().coin().DelObserver(&OnNeutralCoin);
    stageFire().coin().DelObserver(&OnFireCoin);
    stageWater().coin().DelObserver(&OnWaterCoin);
    stageWood().coin().DelObserver(&OnWoodCoin);
}

void UserManager::OnOption(OPTION option, float total) {
    OnOptionForRoomSize(option, total);
}

void UserManager::OnStageElementIndex(const ObEncInt& index) {
    // The stored index is the numeric value of CharacterElement, so reordering that enum would
    // change what existing saves mean.
    onStageElement.Call(static_cast<CharacterElement>(index.Value()));
}

} // namespace halvek
