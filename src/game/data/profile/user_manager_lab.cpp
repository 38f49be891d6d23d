/*
 * Runs the laboratory and the tank collection. `UpdateLabLevelUpAvailable` compares each
 * research's next price with the balance, caches the answers per research and per tab, and raises
 * an event only where one flips. The simple getters read that cache, while `IsLabUpgradable`
 * calculates afresh. Nothing is cached until `InitLaboratory` has opened the laboratory.
 */
#include <algorithm>

#include "game/data/profile/user_manager_state.h"
#include "game/data/types/game_constants.h"

namespace halvek {

namespace {

/// Returns whether the flag changed; one that was never stored counts as false.
bool StoreFlag(OrderedMap<int, bool>& flags, int id, bool value) {
    return std::exchange(flags[id], value) != value;
}

CurrencyAmount PriceOfNextLevel(const HalvekLab& research) {
    // Indexed by the level held now: at level 2, `GetPrice(2)` is the cost of reaching level 3.
    return {research.priceType(), research.GetPrice(UserManager::GetLabLevel(research.Key))};
}

} // namespace

bool UserManager::isLabAvailable() {
    return playerLevel().Value() >= Constants::PlayerLevel::LABORATORY_OPEN;
}

ObEncBool& UserManager::isLabOpened() {
    return state().s_bLabOpened;
}

bool UserManager::isLabUpgradable() {
    return std::ranges::any_of(state().s_dicLabUpgradableTab, [](const auto& tab) { return tab.second; });
}

bool UserManager::GetLabTabUpgradable(int tab) {
    return state().s_dicLabUpgradableTab.Get(tab);
}

bool UserManager::GetLabUpgradable(int researchId) {
    return state().s_dicLabUpgradable.Get(researchId);
}

bool UserManager::IsLabUpgradable(const std::shared_ptr<HalvekLab>& research) {
    // The level is tested first, so at the maximum the answer is false without asking for a price.
    return research && GetLabLevel(research->Key) < research->maxLevel() &&
           HasEnoughPrice(PriceOfNextLevel(*research), false);
}

int UserManager::GetLabLevel(int researchId) {
    return state().s_cloudUserLab->GetLabLevel(researchId);
}

int UserManager::GetLabOptionLevel(OPTION option) {
    int levels = 0;
    for (const auto& [id, research] : HalvekLab::Table()) {
        if (research->researchOption() == option) levels += GetLabLevel(id);
    }
    return levels;
}

bool UserManager::ReqLabLevelUp(int researchId) {
    const auto research = HalvekLab::GetData(researchId);
    if (!research) return false;
    // Taken before `IncLabLevel`, since afterwards `GetLabLevel` would lead to the price of the
    // following level.
    const CurrencyAmount price = PriceOfNextLevel(*research);
    if (!HasEnoughPrice(price, true) || !state().s_cloudUserLab->IncLabLevel(researchId)) return false;

    ApplyPrice(price.type(), price.amount(), "연구레벨업");
    state().s_cloudUserLab.SaveLocal();
    return true;
}

void UserManager::InitLaboratory() {
    if (!isLabAvailable()) return;
    isLabOpened().SetValue(true);
    UpdateLabLevelUpAvailable();
}

void UserManager::UpdateLabLevelUpAvailable() {
    if (!isLabOpened().Value()) return;

    for (const auto& [tab, researches] : HalvekLab::labTabs()) {
        bool anyAffordable = false;
        for (const auto& research : researches) {
            const bool affordable = IsLabUpgradable(research);
            // The flag is stored before its event, so a handler calling `GetLabUpgradable` sees
            // the new value. The tab's flag follows after all its researches and is still the old
            // one at this point.
            if (StoreFlag(state().s_dicLabUpgradable, research->Key, affordable)) {
                onLabItemUpgradable.Call(research->Key, affordable);
            }
            anyAffordable = anyAffordable || affordable;
        }
        if (StoreFlag(state().s_dicLabUpgradableTab, tab, anyAffordable)) {
            onLabTabUpgradable.Call(tab, anyAffordable);
        }
    }
}

ObEncInt& UserManager::tankID() {
    return state().s_iTankID.observer();
}

const UserManager::ById<UserTank>& UserManager::userTanks() {
    return *state().s_userTanks;
}

std::shared_ptr<UserTank> UserManager::AddTank(int tankId) {
    // Adding an owned tank again returns the existing object, with no save and no event.
    if (auto owned = GetTank(tankId)) return owned;
    auto tank = UserTank::CreateTank(tankId);
    if (!tank) return nullptr;

    state().s_userTanks->insert_or_assign(tankId, tank);
    state().s_userTanks.SaveLocal();
    onTankAdded.Call(tank);
    // An ID of 0 means none is selected. For the first tank this comes after `onTankAdded`, so its
    // handlers still read 0.
    if (tankID().Value() == 0) state().s_iTankID.SetValue(tankId);
    return tank;
}

ObEncBool& UserManager::isAutoPlay() {
    return state().s_bAutoPlay;
}

} // namespace halvek
