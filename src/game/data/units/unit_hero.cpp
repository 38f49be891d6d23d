/*
 * Creates heroes and carries out their evolving and slot upgrades. A hero's grade and slot levels
 * live in its own fields, while the bonuses they give are summed in the shared `OptionList`.
 * `InitOptions` adds the full bonuses once, and `Evolve` and `UpgradeOption` afterwards add only
 * the difference to the next step. The stat functions pass level, grade and slots to the static
 * functions of `Unit`, which read those totals.
 */
#include "game/data/units/unit_hero.h"

#include "foundation/util/debug.h"
#include "foundation/util/number_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/character.h"
#include "game/data/tables/halvek_evolve_price.h"

namespace halvek {

void UnitHero::Describe(Fields<UnitHero>& fields) {
    fields.Base<Unit>();
    HALVEK_FIELDS(fields, m_iAmount, m_iEvolve, m_iOptionUp1, m_iOptionUp2, m_iOptionUp3, m_iOptionUp4,
                  m_iOptionUp5, _position, _positionPrev);
}

std::shared_ptr<UnitHero> UnitHero::CreateUnit(int characterId) {
    if (!Character::GetData(characterId)) {
        DebugEmpty::LogErrorFormat("UnitHero.CreateUnit() is failed! - Character({0}) is not exist",
                                   characterId);
        return nullptr;
    }
    // The constructor alone leaves the totals untouched; the bonuses count only once `InitOptions`
    // has run.
    auto hero = std::make_shared<UnitHero>(characterId);
    hero->InitOptions();
    return hero;
}

float UnitHero::criticalRate() const {
    return GetUnitCritRate(heroData(), level(), m_iEvolve, optionLevels());
}

float UnitHero::criticalDamage() const {
    return GetUnitCritDMG(heroData(), level(), m_iEvolve, optionLevels());
}

float UnitHero::GetAttackPower(int level) const {
    // The level is the caller's, but grade and slots are the current ones, so another level can be
    // previewed.
    return GetUnitAttack(heroData(), level, m_iEvolve, optionLevels());
}

float UnitHero::GetHitPoint(int level) const {
    return GetUnitHP(heroData(), level, m_iEvolve, optionLevels());
}

std::shared_ptr<Unit> UnitHero::GetUserUnit() const {
    return UserManager::GetHero(characterID());
}

HeroOptionLevels UnitHero::optionLevels() const {
    // The order is the slot order: `GetOptionLevel` reads slot 1 from index 0.
    return {m_iOptionUp1, m_iOptionUp2, m_iOptionUp3, m_iOptionUp4, m_iOptionUp5};
}

int UnitHero::GetOptionLevel(int slot) const {
    return slot >= 1 && slot <= kHeroOptionCount ? optionLevels()[slot - 1] : 0;
}

std::optional<OptionUpgradeData> UnitHero::GetOptionUpgradeData(int slot) const {
    const HeroRow row = heroData();
    return row ? row->GetOptionUpgradeData(slot) : std::nullopt;
}

void UnitHero::AddAmount(int copies) {
    m_iAmount = IntExtensions::SafeAdd(m_iAmount, copies);
}

// Adds without removing anything earlier, so a second call for the same hero would count its
// bonuses twice.
void UnitHero::InitOptions() const {
    const HeroRow row = heroData();
    if (!row) return;

    OptionList::AddOption(row->Evolve_StatOption, row->GetEvolveValue(m_iEvolve));
    for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
        const OptionUpgradeData upgrade = *row->GetOptionUpgradeData(slot);
        OptionList::AddOption(upgrade.optionType(), upgrade.GetValue(GetOptionLevel(slot)));
    }
}

bool UnitHero::Evolve() {
    const auto price = HalvekEvolvePrice::GetData(m_iEvolve);
    // No price row for the current grade means no further evolving, and no event is raised.
    if (!price) return false;
    if (m_iAmount < price->needUnitCount()) {
        onNotEnoughUnit.Call(Shared());
        return false;
    }

    if (const HeroRow row = heroData()) {
        // Must run before the grade rises. If grade 1 gives 10 and grade 2 gives 15, this adds 5,
        // and the total matches what `InitOptions` would add at grade 2.
        OptionList::AddOption(row->Evolve_StatOption,
                              row->GetEvolveValue(m_iEvolve + 1) - row->GetEvolveValue(m_iEvolve));
    }
    m_iAmount -= price->needUnitCount();
    ++m_iEvolve;
    onEvolve.Call(Shared());
    return true;
}

bool UnitHero::UpgradeOption(int slot) {
    const auto upgrade = GetOptionUpgradeData(slot);
    if (!upgrade) return false;

    // A reference, so the increment below changes the hero's own field. The index is in range
    // because a slot outside 1 to 5 has no upgrade data and has already returned.
    int& level =
        *std::array{&m_iOptionUp1, &m_iOptionUp2, &m_iOptionUp3, &m_iOptionUp4, &m_iOptionUp5}[slot - 1];
    if (!upgrade->CanRise(level, m_iEvolve)) return false;

    // Also a difference, taken while `level` still holds the old value.
    OptionList::AddOption(upgrade->optionType(), upgrade->GetValue(level + 1) - upgrade->GetValue(level));
    ++level;
    onUpgradeOption.Call(Shared(), slot);
    return true;
}

} // namespace halvek
