/*
 * Describes a hero row and a uniform view of its upgrade slots. The row stores each slot as a
 * numbered group of columns, and GetOptionUpgradeData gathers one group into an OptionUpgradeData,
 * which answers for its value, its price and whether it may rise. HeroOptionLevels carries the
 * levels reached, one per slot, and the stat methods combine them with the row and the evolve
 * grade.
 */
#pragma once

#include <optional>

#include "game/data/tables/halvek_char_base.h"

namespace halvek {

/// Upgrade slots are numbered from 1 to this.
inline constexpr int kHeroOptionCount = 5;
using HeroOptionLevels = std::array<int, kHeroOptionCount>;

/// One of a hero's upgrade slots.
struct OptionUpgradeData {
    // Many neighbouring parameters are floats, so two swapped arguments would still compile; keep
    // to the order of the columns.
    OptionUpgradeData(int maxLevel, int openEvolve, float priceBase, float priceAdd, float priceAdd2,
                      OPTION option, float base, float add, float add2)
        : m_iMaxLevel(maxLevel),
          m_iOpenEvolve(openEvolve),
          m_growPrice{priceBase, priceAdd, priceAdd2},
          m_eOptionType(option),
          m_growValue{base, add, add2} {}

    int maxLevel() const { return m_iMaxLevel; }
    int openEvolve() const { return m_iOpenEvolve; }
    const GrowValue& price() const { return m_growPrice; }
    OPTION optionType() const { return m_eOptionType; }
    const GrowValue& value() const { return m_growValue; }

    float GetValue(int level) const { return m_growValue.GetValue(level); }
    /// The price, in element coins, of leaving `level`.
    std::int64_t GetPrice(int level) const { return ToLong(m_growPrice.GetValue(level + 1)); }
    // Both limits must hold: with a maximum of 5 and an opening grade of 3, level 4 can rise at
    // grade 3, but level 5 cannot, nor can level 4 at grade 2. The price is not looked at.
    bool CanRise(int level, int evolveGrade) const {
        return level < m_iMaxLevel && evolveGrade >= m_iOpenEvolve;
    }

    int m_iMaxLevel;
    int m_iOpenEvolve;
    // GetPrice asks this growth for the level being entered, so leaving level 0 costs the value at
    // 1.
    GrowValue m_growPrice;
    OPTION m_eOptionType;
    GrowValue m_growValue;
};

/// A hero: besides a unit's growth, an option that its evolve grade raises and five upgrade slots.
struct HalvekCharHero final : HalvekCharBase<HalvekCharHero> {
    static void Describe(Fields<HalvekCharHero>& fields);
    static void LoadTable();

    using HalvekCharBase::GetAttack;
    using HalvekCharBase::GetHP;

    /// `multiplier` and `adder` are what the player's options give to every unit of the hero's element.
    float GetAttack(int level, int evolve, const HeroOptionLevels& options, float multiplier,
                    float adder) const;
    float GetHP(int level, int evolve, const HeroOptionLevels& options, float multiplier, float adder) const;
    // Level and evolve do not affect the result; the same holds for GetCritDMG.
    float GetCritRate(int level, int evolve, const HeroOptionLevels& options, float adder) const;
    float GetCritDMG(int level, int evolve, const HeroOptionLevels& options, float adder) const;

    // Covers just the hero's own evolve and upgrade bonuses; GetAttack and GetHP add the player's
    // multiplier to it.
    float GetMultiplier(OPTION option, int evolve, const HeroOptionLevels& options) const;
    float GetUpgradeTotalValue(OPTION option, const HeroOptionLevels& options) const;
    float GetEvolveValue(int evolve) const;
    int GetSkillID(int evolve) const;
    // Empty for a slot outside 1 to 5, so test the result unless the slot is known to be in range.
    std::optional<OptionUpgradeData> GetOptionUpgradeData(int slot) const;

    float Weight = 0.0f;
    // While this is NONE, the evolve grade raises neither attack nor HP.
    OPTION Evolve_StatOption = OPTION::NONE;
    // Fractions added to 1: a value of 0.25 makes the factor 1.25. They are totals for a grade and
    // are not summed over the grades before it.
    float Evolve_1_StatValue = 0.0f, Evolve_2_StatValue = 0.0f, Evolve_3_StatValue = 0.0f;
    float Evolve_4_StatValue = 0.0f, Evolve_5_StatValue = 0.0f, Evolve_6_StatValue = 0.0f;
    float Evolve_7_StatValue = 0.0f, Evolve_8_StatValue = 0.0f, Evolve_9_StatValue = 0.0f;
    /// The skills of grades 2, 3 and so on.
    std::vector<int> SkillID_2;

    // The five groups have the same layout. Describe and GetOptionUpgradeData both name each
    // column by hand, so a column added to a group has to be added there as well.
    int Upgrade_1_MaxLv = 0, Upgrade_1_OpenEvolve = 0;
    float Upgrade_1_PriceBase = 0.0f, Upgrade_1_PriceAdd = 0.0f, Upgrade_1_PriceAdd2 = 0.0f;
    OPTION Upgrade_1_StatOption = OPTION::NONE;
    float Upgrade_1_Base = 0.0f, Upgrade_1_Add = 0.0f, Upgrade_1_Add2 = 0.0f;

    int Upgrade_2_MaxLv = 0, Upgrade_2_OpenEvolve = 0;
    float Upgrade_2_PriceBase = 0.0f, Upgrade_2_PriceAdd = 0.0f, Upgrade_2_PriceAdd2 = 0.0f;
    OPTION Upgrade_2_StatOption = OPTION::NONE;
    float Upgrade_2_Base = 0.0f, Upgrade_2_Add = 0.0f, Upgrade_2_Add2 = 0.0f;

    int Upgrade_3_MaxLv = 0, Upgrade_3_OpenEvolve = 0;
    float Upgrade_3_PriceBase = 0.0f, Upgrade_3_PriceAdd = 0.0f, Upgrade_3_PriceAdd2 = 0.0f;
    OPTION Upgrade_3_StatOption = OPTION::NONE;
    float Upgrade_3_Base = 0.0f, Upgrade_3_Add = 0.0f, Upgrade_3_Add2 = 0.0f;

    int Upgrade_4_MaxLv = 0, Upgrade_4_OpenEvolve = 0;
    float Upgrade_4_PriceBase = 0.0f, Upgrade_4_PriceAdd = 0.0f, Upgrade_4_PriceAdd2 = 0.0f;
    OPTION Upgrade_4_StatOption = OPTION::NONE;
    float Upgrade_4_Base = 0.0f, Upgrade_4_Add = 0.0f, Upgrade_4_Add2 = 0.0f;

    int Upgrade_5_MaxLv = 0, Upgrade_5_OpenEvolve = 0;
    float Upgrade_5_PriceBase = 0.0f, Upgrade_5_PriceAdd = 0.0f, Upgrade_5_PriceAdd2 = 0.0f;
    OPTION Upgrade_5_StatOption = OPTION::NONE;
    float Upgrade_5_Base = 0.0f, Upgrade_5_Add = 0.0f, Upgrade_5_Add2 = 0.0f;
};

} // namespace halvek
