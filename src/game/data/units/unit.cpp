/*
 * Answers questions about a unit by finding its table row and combining it with the player's
 * option totals. The member functions fetch the row through the virtual `halvekCharData` at each
 * call, so the derived class decides which table is read. The static functions take a row instead
 * and also serve for units that are not owned. `LevelUp` is the one function here that changes a
 * unit.
 */
#include "game/data/units/unit.h"

#include "engine/math/random.h"
#include "game/data/tables/character.h"

namespace halvek {

void Unit::Describe(Fields<Unit>& fields) {
    HALVEK_FIELDS(fields, m_iLevel, m_iCharacterID);
}

std::shared_ptr<ICharacter> Unit::GetCharacterData(int characterId) {
    // The hero table wins if both tables hold the id.
    if (auto hero = HalvekCharHero::GetData(characterId)) return hero;
    return HalvekCharNormal::GetData(characterId);
}

UNIT_RANK Unit::GetRankType(int rank) {
    // Everything below 101 is a soldier's rank, including the 0 that `rank` gives without a row.
    // 101 is RARE, 102 is HERO, and 103 or more is LEGEND.
    if (rank < static_cast<int>(RANK::RARE_UNIT)) return UNIT_RANK::NORMAL;
    if (rank == static_cast<int>(RANK::RARE_UNIT)) return UNIT_RANK::RARE;
    return rank == static_cast<int>(RANK::ULTRA_RARE_UNIT) ? UNIT_RANK::HERO : UNIT_RANK::LEGEND;
}

float Unit::GetUnitAttack(const SoldierRow& row, int level) {
    return row ? row->GetUnitAttack(level) : 0.0f;
}

float Unit::GetUnitHP(const SoldierRow& row, int level) {
    return row ? row->GetUnitHP(level) : 0.0f;
}

float Unit::GetUnitAttack(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options) {
    // The check has to come before the call, whose arguments already read the row's element. The
    // multiplier and adder are those of that element.
    if (!row) return 0.0f;
    return row->GetAttack(level, evolve, options, OptionList::GetUnitAttackMultiplier(row->Element),
                          OptionList::GetUnitAttackAdder(row->Element));
}

float Unit::GetUnitHP(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options) {
    if (!row) return 0.0f;
    return row->GetHP(level, evolve, options, OptionList::GetUnitHpMultiplier(row->Element),
                      OptionList::GetUnitHpAdder(row->Element));
}

float Unit::GetUnitCritRate(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options) {
    // Critical values take an adder from the options but, unlike attack and hit points, no
    // multiplier.
    return row ? row->GetCritRate(level, evolve, options, OptionList::GetUnitCritRateAdder(row->Element))
               : 0.0f;
}

float Unit::GetUnitCritDMG(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options) {
    return row ? row->GetCritDMG(level, evolve, options, OptionList::GetUnitCritDmgAdder(row->Element))
               : 0.0f;
}

std::string Unit::name() const {
    const auto row = halvekCharData();
    return row ? row->charName() : std::string();
}

int Unit::rank() const {
    const auto row = halvekCharData();
    return row ? row->rank() : 0;
}

CharacterElement Unit::element() const {
    const auto row = halvekCharData();
    return row ? row->element() : CharacterElement::None;
}

// Adds the element's option bonus to the row's bare rate. The level plays no part; `UnitHero`
// overrides this to bring in level, grade and slots.
float Unit::criticalRate() const {
    const auto row = halvekCharData();
    return row ? row->criticalRate() + OptionList::GetUnitCritRateAdder(row->element()) : 0.0f;
}

float Unit::criticalDamage() const {
    const auto row = halvekCharData();
    return row ? row->criticalDamage() + OptionList::GetUnitCritDmgAdder(row->element()) : 0.0f;
}

float Unit::GetAttackPower(int level) const {
    const auto row = halvekCharData();
    return row ? row->GetUnitAttack(level) : 0.0f;
}

float Unit::GetHitPoint(int level) const {
    const auto row = halvekCharData();
    return row ? row->GetUnitHP(level) : 0.0f;
}

std::shared_ptr<Character> Unit::characterData() const {
    // A different table from the one behind `halvekCharData`, so one of the two can be null while
    // the other is not.
    return Character::GetData(m_iCharacterID);
}

bool Unit::LevelUp(int add) {
    const auto row = halvekCharData();
    // The sum is taken in 64 bits so that a huge `add` cannot overflow and slip under the maximum.
    // At level 95 of 100, adding 5 is accepted and adding 6 is refused.
    if (add <= 0 || !row || std::int64_t{m_iLevel} + add > row->maxLevel()) return false;

    m_iLevel += add;
    // Raised after the change, so listeners already read the new level.
    onLevelUp.Call(shared_from_this());
    return true;
}

float UnitExtensions::GetMaxLevel(const std::shared_ptr<ICharacter>& row) {
    return row ? static_cast<float>(row->maxLevel()) : 0.0f;
}

bool UnitExtensions::CheckCritical(const std::shared_ptr<ICharacterBase>& row) {
    // Each call draws anew, so one hit should ask once and keep the answer. Null returns before
    // any draw is made.
    return row && Random::Value() <= row->criticalRate();
}

bool UnitExtensions::CheckCritical(const std::shared_ptr<IUnit>& unit) {
    return unit && Random::Value() <= unit->criticalRate();
}

float UnitExtensions::GetCriticalDamage(const std::shared_ptr<ICharacterBase>& row) {
    return row ? row->criticalDamage() : 0.0f;
}

float UnitExtensions::GetCriticalDamage(const std::shared_ptr<IUnit>& unit) {
    return unit ? unit->criticalDamage() : 0.0f;
}

} // namespace halvek
