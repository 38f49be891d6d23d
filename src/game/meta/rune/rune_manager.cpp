/*
 * Keeps rune levels and scroll balances as saved values, and one flag that tells whether at least
 * one rune can be raised now. CreateSavedValues must run before the methods that reach this state.
 * Once a profile is loaded, the option totals are filled from the records and the flag is worked
 * out; after that, money changes and level-ups refresh it.
 */
#include "game/meta/rune/rune_manager.h"

#include <algorithm>

#include "foundation/util/number_extensions.h"
#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_observable_value.h"
#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

/// What runes are priced in.
constexpr std::array kRuneCurrencies = {
    CURRENCY::GOLD,       CURRENCY::COIN_NEUTRAL,   CURRENCY::COIN_FIRE,
    CURRENCY::COIN_WATER, CURRENCY::COIN_WOOD,      CURRENCY::SCROLL_ATTACK,
    CURRENCY::SCROLL_HP,  CURRENCY::SCROLL_CRI_DMG, CURRENCY::SCROLL_CRI_RATE};

} // namespace

struct RuneManager::State {
    State() { s_dicRuneRecords.Assign(std::make_shared<Records>()); }

    CloudObEncLong* FindScroll(CURRENCY kind) {
        switch (kind) {
            case CURRENCY::SCROLL_ATTACK: return &s_lScrollAttack;
            case CURRENCY::SCROLL_HP: return &s_lScrollHP;
            case CURRENCY::SCROLL_CRI_DMG: return &s_lScrollCriDmg;
            case CURRENCY::SCROLL_CRI_RATE: return &s_lScrollCriRate;
            default: return nullptr;
        }
    }

    CloudObEncLong s_lScrollAttack{"CLOUD_USER_SCROLL_ATTACK", ConflictRule::Latest, 0, 0};
    CloudObEncLong s_lScrollHP{"CLOUD_USER_SCROLL_HP", ConflictRule::Latest, 0, 0};
    CloudObEncLong s_lScrollCriDmg{"CLOUD_USER_SCROLL_CRI_DMG", ConflictRule::Latest, 0, 0};
    CloudObEncLong s_lScrollCriRate{"CLOUD_USER_SCROLL_CRI_RATE", ConflictRule::Latest, 0, 0};
    CloudData<Records> s_dicRuneRecords{"CLOUD_RUNE_RECORDS", ConflictRule::Latest,
                                        std::make_shared<Records>(), std::make_shared<Records>()};
    ObBool s_bUpgradable;
};

constinit ManagerState<RuneManager::State> RuneManager::state{"runes are used before SavedValues::Create"};

void RuneManager::CreateSavedValues() {
    state.Create();
}

ObBool& RuneManager::runeUpgradable() {
    return state().s_bUpgradable;
}

const RuneManager::Records& RuneManager::runeRecords() {
    return *state().s_dicRuneRecords.value();
}

ObEncLong* RuneManager::GetScroll(CURRENCY kind) {
    CloudObEncLong* scroll = state().FindScroll(kind);
    return scroll ? &scroll->observer() : nullptr;
}

std::int64_t RuneManager::AddScroll(CURRENCY kind, std::int64_t amount) {
    CloudObEncLong* scroll = state().FindScroll(kind);
    // This 0 looks the same as an empty balance, so it does not tell a caller that the currency
    // was no scroll.
    if (!scroll) return 0;
    scroll->SetValue(LongExtensions::SafeMoneyAdd(scroll->value(), amount));
    return scroll->value();
}

// Asking can write: a rune without a record gets one that is stored and saved at once. The map and
// the caller share the object, so a level raised through the pointer shows in the map too and only
// needs saving.
std::shared_ptr<RuneRecord> RuneManager::GetRecord(int runeId) {
    auto record = runeRecords().Get(runeId);
    if (!record) {
        record = std::make_shared<RuneRecord>(runeId);
        state().s_dicRuneRecords.value()->insert_or_assign(runeId, record);
        state().s_dicRuneRecords.SaveLocal();
    }
    return record;
}

bool RuneManager::ReqLevelUpRune(int runeId) {
    if (!GetRecord(runeId)->IncLevel()) return false;
    state().s_dicRuneRecords.SaveLocal();
    // The payment has already refreshed the flag, but for the level that was just left.
    UpdateUpgradable();
    return true;
}

void RuneManager::UpdateUpgradable() {
    if (!UserManager::isLoadCompleted()) return;
    // The walk is over the table and not over the records, because GetRecord may insert into the
    // records on the way.
    runeUpgradable().SetValue(std::ranges::any_of(HalvekRune::Table(), [](const auto& row) {
        return RuneRecord::IsUpgradable(row.second, GetRecord(row.first)->level());
    }));
}

void RuneManager::OnStart() {
    for (const CURRENCY currency : kRuneCurrencies)
        UserManager::AddMoneyObserver(currency, &OnChangedMoney, false);
    UserManager::onLoadComplete.Add(&OnLoadComplete);
    // If the profile was loaded before this object started, the event has already passed, so its
    // work is done here.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void RuneManager::OnDestroy() {
    for (const CURRENCY currency : kRuneCurrencies) UserManager::DelMoneyObserver(currency, &OnChangedMoney);
    // The handler is static and does not go away with the object, so it has to be taken off by
    // hand.
    UserManager::onLoadComplete.Delete(&OnLoadComplete);
}

void RuneManager::OnLoadComplete() {
    // InitRecord adds to the totals and does not replace them, so a second run without clearing
    // them would count the runes twice.
    for (const int id : HalvekRune::Table().Keys()) GetRecord(id)->InitRecord();
    UpdateUpgradable();
}

} // namespace halvek
