/*
 * Works out which purchases a hero's badge should announce, from the balances the caller passes
 * in. Two helpers do the price checks, and the indicator stores their answers and raises onChanged
 * after storing, so listeners read the new state.
 */
#include "game/data/profile/hero_upgrade_indicator.h"

#include <algorithm>

#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/units/unit_hero.h"

namespace halvek {

namespace {

// The grade limit is tested before the price row is looked up. Owning exactly the price is enough.
bool CanAffordEvolve(const UnitHero& hero, std::int64_t gold, std::int64_t soul) {
    if (hero.evolveGrade() >= HalvekEvolvePrice::MAX_EVOLVE_GRADE()) return false;

    const auto row = HalvekEvolvePrice::GetData(hero.evolveGrade());
    if (!row || hero.amount() < row->needUnitCount()) return false;
    const HalvekEvolvePrice::Amount price = row->GetAmount(hero.rank());
    return soul >= price.soul() && gold >= price.gold();
}

// Each slot is checked against the full balance: with 100 coins, slots priced 60 and 70 are both
// listed, though the coins pay for only one.
std::vector<int> AffordableSlots(const UnitHero& hero, std::int64_t coins) {
    std::vector<int> slots;
    for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
        const auto upgrade = hero.GetOptionUpgradeData(slot);
        const int level = hero.GetOptionLevel(slot);
        if (upgrade && upgrade->CanRise(level, hero.evolveGrade()) && coins >= upgrade->GetPrice(level)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

} // namespace

bool HeroUpgradeIndicator::GetUpgradable(int slot) const {
    return std::ranges::count(m_lstUpgradableOptions, slot) > 0;
}

void HeroUpgradeIndicator::InitIndicator(const UnitHero& hero, std::int64_t gold, std::int64_t soul,
                                         std::int64_t coins) {
    m_iCharacterID = hero.characterID();
    m_bEvolvable = CanAffordEvolve(hero, gold, soul);
    m_lstUpgradableOptions = AffordableSlots(hero, coins);
    onChanged.Call(shared_from_this());
}

void HeroUpgradeIndicator::UpdateEvolvable(const UnitHero& hero, std::int64_t gold, std::int64_t soul) {
    const bool evolvable = CanAffordEvolve(hero, gold, soul);
    if (std::exchange(m_bEvolvable, evolvable) != evolvable) onChanged.Call(shared_from_this());
}

void HeroUpgradeIndicator::UpdateUpgradable(const UnitHero& hero, std::int64_t coins) {
    const std::vector<int> slots = AffordableSlots(hero, coins);
    // Slots are listed in ascending order, so comparing the lists is reliable. A change from 1 and
    // 2 to 1 and 3 counts, although the number stays the same.
    if (std::exchange(m_lstUpgradableOptions, slots) != slots) onChanged.Call(shared_from_this());
}

} // namespace halvek
