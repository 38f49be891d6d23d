/*
 * Handles the player's requests to level, evolve, upgrade and convert units, and keeps one
 * `HeroUpgradeIndicator` per hero. A request works out its price first, checks the balance, lets
 * the unit make the change, and takes payment only once the unit has accepted. Conversion differs:
 * it fixes price and rewards for the whole list, pays, converts hero by hero and hands out the
 * rewards last. The indicators are built from the hero list, then refreshed when gold, souls or
 * element coins change.
 */
#include <algorithm>

#include "foundation/util/number_extensions.h"
#include "framework/sound/sound_manager.h"
#include "game/data/profile/user_manager_state.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/tables/halvek_unit_reward.h"

namespace halvek {

namespace {

// Shared by the gold paid and the rewards given. As it is not empty, `AddMoney` raises
// `onMoneyChanged` for each of them.
constexpr const char* kConversionLogName = "영웅변환";

std::int64_t PriceOfLevels(const Unit& unit, int levels) {
    constexpr std::int64_t kPriceless = std::numeric_limits<std::int64_t>::max();
    const auto row = unit.halvekCharData();
    // The goal itself is not paid for: from level 3, two levels give a goal of 5 and add the gold
    // of levels 3 and 4.
    const int goal = IntExtensions::SafeAdd(unit.level(), levels);

    std::int64_t price = 0;
    // Without a table row the price stays 0. The loop also ends once the sum has reached the
    // 64-bit maximum, so a huge `levels` does not keep it running.
    for (int level = unit.level(); row && level < goal && price < kPriceless; ++level) {
        price = LongExtensions::SafeAdd(price, row->GetLevelUpGold(level));
    }
    return price;
}

/// The terms on which that many copies convert; null when the player cannot give them.
std::shared_ptr<HalvekUnitReward> ConversionTerms(const UserManager::Hero& hero, int count) {
    // All copies may go: with 5 owned, a count of 5 passes and 6 is refused.
    if (!hero || !hero->heroData() || count <= 0 || count > hero->amount()) return nullptr;
    return HalvekUnitReward::GetData(hero->rank());
}

void AddProduct(std::int64_t& total, int count, int each) {
    // Widening `count` first makes this a 64-bit product: 100000 copies at 50000 each are
    // 5000000000, more than an int holds.
    total = LongExtensions::SafeAdd(total, std::int64_t{count} * each);
}

std::int64_t CoinsOf(CharacterElement element) {
    // `GetStageElement` answers with the neutral line for a value that is no element, so without
    // this test such a hero would be credited with neutral coins.
    return IsElement(element) ? UserManager::GetStageElement(element).coin().Value() : 0;
}

} // namespace

bool UserManager::ReqUnitLevelUp(int characterId, int levels) {
    return ReqUnitLevelUp(GetUserUnit(characterId), levels);
}

bool UserManager::ReqUnitLevelUp(const std::shared_ptr<Unit>& unit, int levels) {
    if (!unit) return false;
    const std::int64_t price = PriceOfLevels(*unit, levels);
    // The order matters: `LevelUp` runs only when the gold is there, and a refusal by the unit
    // returns before any gold is taken.
    if (!HasEnoughPrice(CURRENCY::GOLD, price, true) || !unit->LevelUp(levels)) return false;

    AddUserGold(-price);
    if (unit->isHeroUnit()) {
        state().s_dicHeroes.SaveLocal();
    } else {
        state().s_dicUnit.SaveLocal();
    }
    SoundManager::ReqPlayEffect(std::string("UnitLevelUp"));
    return true;
}

bool UserManager::ReqUnitEvolve(const Hero& hero) {
    const auto row = hero ? HalvekEvolvePrice::GetData(hero->evolveGrade()) : nullptr;
    if (!row) return false;
    // Copied before `Evolve`, because the row was chosen by the grade the hero has now.
    const HalvekEvolvePrice::Amount price = row->GetAmount(hero->rank());
    // Souls are checked first, so a player short of both currencies gets only the soul event.
    if (!HasEnoughPrice(CURRENCY::SOUL_STONE, price.soul(), true)) return false;
    if (!HasEnoughPrice(CURRENCY::GOLD, price.gold(), true) || !hero->Evolve()) return false;

    state().s_dicHeroes.SaveLocal();
    AddUserSoul(-price.soul());
    AddUserGold(-price.gold());
    SoundManager::ReqPlayEffect(std::string("HeroEvolve"));
    return true;
}

bool UserManager::ReqUnitUpgradeOption(int characterId, int slot) {
    return ReqUnitUpgradeOption(GetHero(characterId), slot);
}

bool UserManager::ReqUnitUpgradeOption(const Hero& hero, int slot) {
    const auto upgrade = hero ? hero->GetOptionUpgradeData(slot) : std::nullopt;
    if (!upgrade) return false;
    // Priced at the option's present level, in the coin of the hero's own element, before
    // `UpgradeOption` changes that level.
    const CurrencyAmount price{ElementExtensions::GetCurrency(hero->element()),
                               upgrade->GetPrice(hero->GetOptionLevel(slot))};
    if (!HasEnoughPrice(price, true) || !hero->UpgradeOption(slot)) return false;

    state().s_dicHeroes.SaveLocal();
    ApplyPrice(price);
    SoundManager::ReqPlayEffect(std::string("HeroUpgrade"));
    return true;
}

std::int64_t UserManager::GetHeroConversionPrice(const OrderedMap<int, int>& copies, std::int64_t& soul,
                                                 std::int64_t& pieces, std::int64_t& shinyPieces) {
    // Clears the caller's totals too, so earlier values are not added to. Three copies at a
    // conversion price of 200 then add 600 to the gold.
    std::int64_t gold = soul = pieces = shinyPieces = 0;
    for (const auto& [id, count] : copies) {
        const Hero hero = GetHero(id);
        const auto terms = ConversionTerms(hero, count);
        if (!terms) continue;

        // The highest evolve grade selects the other reward set; the gold price does not depend on
        // it.
        const bool elite = hero->evolveGrade() >= HalvekEvolvePrice::MAX_EVOLVE_GRADE();
        AddProduct(gold, count, terms->conversionPrice());
        AddProduct(soul, count, terms->GetConversionReward(CURRENCY::SOUL_STONE, elite));
        AddProduct(pieces, count, terms->GetConversionReward(CURRENCY::PIECE, elite));
        AddProduct(shinyPieces, count, terms->GetConversionReward(CURRENCY::PIECE_SHINY, elite));
    }
    return gold;
}

bool UserManager::ReqHeroConversion(OrderedMap<int, int> copies) {
    // A list that gives nothing is refused, so that it neither pays nor reports a conversion.
    const auto isConvertible = [](const auto& entry) {
        return ConversionTerms(GetHero(entry.first), entry.second) != nullptr;
    };
    // True for an empty list as well, which is therefore refused.
    if (std::ranges::none_of(copies, isConvertible)) return false;
    std::int64_t soul, pieces, shinyPieces;
    // Totals have to be taken before any `Conversion`: after converting 3 of 4 copies only 1 is
    // left, and the same entry would no longer have terms.
    const std::int64_t price = GetHeroConversionPrice(copies, soul, pieces, shinyPieces);
    if (!HasEnoughPrice(CURRENCY::GOLD, price, true)) return false;

    ApplyPrice(CURRENCY::GOLD, price, kConversionLogName);
    for (const auto& [id, count] : copies) {
        const Hero hero = GetHero(id);
        // The same test as in the price, so an entry that was not charged is not converted either.
        if (!ConversionTerms(hero, count)) continue;
        hero->Conversion(count);
        // Saved before the event, hero by hero, so handlers run with this conversion already
        // stored.
        state().s_dicHeroes.SaveLocal();
        onUnitHeroConversion.Call(hero);
    }

    std::vector<CurrencyAmount> rewards = {
        {CURRENCY::SOUL_STONE, soul}, {CURRENCY::PIECE, pieces}, {CURRENCY::PIECE_SHINY, shinyPieces}};
    // Drops rewards that came to 0. The event below is raised even if this empties the list.
    std::erase_if(rewards, [](CurrencyAmount reward) { return reward.amount() < 1; });
    for (const CurrencyAmount reward : rewards) AddMoney(reward, kConversionLogName);
    onUnitHeroConversionReward.Call(rewards);
    return true;
}

std::shared_ptr<HeroUpgradeIndicator> UserManager::GetHeroUpgradeIndicator(int characterId) {
    return state().s_dicHeroUpgradeIndicators.Get(characterId);
}

bool UserManager::isExistEvolveOrUpgradableHeroes() {
    return std::ranges::any_of(state().s_dicHeroUpgradeIndicators,
                               [](const auto& entry) { return entry.second->isEvolveOrUpgradeAvailable(); });
}

void UserManager::InitHeroUpgradeIndicators() {
    // Starts over with new objects; an indicator fetched earlier is no longer refreshed from here.
    state().s_dicHeroUpgradeIndicators.clear();
    for (const auto& [id, hero] : heroes()) OnUnitHeroAdded(hero);
}

void UserManager::OnUnitHeroAdded(Hero hero) {
    // A further copy of a known hero refreshes only the evolve state and keeps the indicator
    // object that others may hold.
    if (const auto known = GetHeroUpgradeIndicator(hero->characterID())) {
        return known->UpdateEvolvable(*hero, userGold().Value(), userSoul().Value());
    }
    const auto indicator = std::make_shared<HeroUpgradeIndicator>();
    // Entered in the map before `InitIndicator`, so code reached from there can already look it
    // up.
    state().s_dicHeroUpgradeIndicators[hero->characterID()] = indicator;
    indicator->InitIndicator(*hero, userGold().Value(), userSoul().Value(), CoinsOf(hero->element()));
}

void UserManager::UpdateHeroEvolvable() {
    for (const auto& [id, indicator] : state().s_dicHeroUpgradeIndicators) {
        if (const Hero hero = GetHero(id))
            indicator->UpdateEvolvable(*hero, userGold().Value(), userSoul().Value());
    }
}

void UserManager::UpdateHeroUpgradable(CharacterElement element) {
    for (const auto& [id, indicator] : state().s_dicHeroUpgradeIndicators) {
        const Hero hero = GetHero(id);
        // Only heroes of the element whose coins changed are touched: fire coins leave the water
        // heroes' indicators alone.
        if (hero && hero->element() == element) indicator->UpdateUpgradable(*hero, CoinsOf(element));
    }
}

} // namespace halvek
