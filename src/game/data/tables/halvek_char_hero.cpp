/*
 * Computes a hero's attack, hit points and critical stats from its row, its evolve grade and its
 * upgrade levels. Attack and HP scale the base growth by a multiplier and then add flat amounts,
 * while the critical stats only add. Both ways go through GetUpgradeTotalValue, which walks the
 * slots by means of GetOptionUpgradeData. The row holds no progress of a player, so the caller
 * passes in the grade and the levels.
 */
#include "game/data/tables/halvek_char_hero.h"

namespace halvek {

void HalvekCharHero::Describe(Fields<HalvekCharHero>& fields) {
    DescribeShared(fields);
    HALVEK_FIELDS(fields, Weight, Evolve_StatOption, Evolve_1_StatValue, Evolve_2_StatValue,
                  Evolve_3_StatValue, Evolve_4_StatValue, Evolve_5_StatValue, Evolve_6_StatValue,
                  Evolve_7_StatValue, Evolve_8_StatValue, Evolve_9_StatValue, SkillID_2);
    HALVEK_FIELDS(fields, Upgrade_1_MaxLv, Upgrade_1_OpenEvolve, Upgrade_1_PriceBase, Upgrade_1_PriceAdd,
                  Upgrade_1_PriceAdd2, Upgrade_1_StatOption, Upgrade_1_Base, Upgrade_1_Add, Upgrade_1_Add2);
    HALVEK_FIELDS(fields, Upgrade_2_MaxLv, Upgrade_2_OpenEvolve, Upgrade_2_PriceBase, Upgrade_2_PriceAdd,
                  Upgrade_2_PriceAdd2, Upgrade_2_StatOption, Upgrade_2_Base, Upgrade_2_Add, Upgrade_2_Add2);
    HALVEK_FIELDS(fields, Upgrade_3_MaxLv, Upgrade_3_OpenEvolve, Upgrade_3_PriceBase, Upgrade_3_PriceAdd,
                  Upgrade_3_PriceAdd2, Upgrade_3_StatOption, Upgrade_3_Base, Upgrade_3_Add, Upgrade_3_Add2);
    HALVEK_FIELDS(fields, Upgrade_4_MaxLv, Upgrade_4_OpenEvolve, Upgrade_4_PriceBase, Upgrade_4_PriceAdd,
                  Upgrade_4_PriceAdd2, Upgrade_4_StatOption, Upgrade_4_Base, Upgrade_4_Add, Upgrade_4_Add2);
    HALVEK_FIELDS(fields, Upgrade_5_MaxLv, Upgrade_5_OpenEvolve, Upgrade_5_PriceBase, Upgrade_5_PriceAdd,
                  Upgrade_5_PriceAdd2, Upgrade_5_StatOption, Upgrade_5_Base, Upgrade_5_Add, Upgrade_5_Add2);
}

void HalvekCharHero::LoadTable() {
    if (!isLoaded) Load("HalvekCharHero");
}

float HalvekCharHero::GetAttack(int level, int evolve, const HeroOptionLevels& options, float multiplier,
                                float adder) const {
    // The one-argument GetAttack is the base class's growth. The percentages are summed before
    // they scale it: with growth 100, evolve 0.5, upgrades 0.2, multiplier 0.3, flat upgrades 5
    // and adder 10, the result is 100 * (1.7 + 0.3) + 5 + 10 = 215.
    return GetAttack(level) * (GetMultiplier(OPTION::STAT_ATTACK_MULTI, evolve, options) + multiplier) +
           GetUpgradeTotalValue(OPTION::STAT_ATTACK_ADD, options) + adder;
}

float HalvekCharHero::GetHP(int level, int evolve, const HeroOptionLevels& options, float multiplier,
                            float adder) const {
    return GetHP(level) * (GetMultiplier(OPTION::STAT_HITPOINT_MULTI, evolve, options) + multiplier) +
           GetUpgradeTotalValue(OPTION::STAT_HITPOINT_ADD, options) + adder;
}

float HalvekCharHero::GetCritRate(int, int, const HeroOptionLevels& options, float adder) const {
    // Plain addition: a rate of 0.1 with upgrades of 0.05 and an adder of 0.02 gives 0.17.
    return CriRate + GetUpgradeTotalValue(OPTION::STAT_CRIT_RATE_ADD, options) + adder;
}

float HalvekCharHero::GetCritDMG(int, int, const HeroOptionLevels& options, float adder) const {
    return CriDamage + GetUpgradeTotalValue(OPTION::STAT_CRIT_DMG_ADD, options) + adder;
}

float HalvekCharHero::GetMultiplier(OPTION option, int evolve, const HeroOptionLevels& options) const {
    // The evolve bonus counts only for the stat that the row names; for another one the factor
    // starts at 1.
    const float evolved = option == Evolve_StatOption ? 1.0f + GetEvolveValue(evolve) : 1.0f;
    return evolved + GetUpgradeTotalValue(option, options);
}

float HalvekCharHero::GetUpgradeTotalValue(OPTION option, const HeroOptionLevels& options) const {
    float total = 0.0f;
    for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
        // The dereference relies on a case for each slot from 1 to kHeroOptionCount. Raising the
        // constant without adding a case would dereference an empty optional.
        const OptionUpgradeData upgrade = *GetOptionUpgradeData(slot);
        // Slots count from 1 but the levels array from 0, so slot 3 reads options[2]. Slots with
        // the same option add up.
        if (upgrade.optionType() == option) total += upgrade.GetValue(options[slot - 1]);
    }
    return total;
}

float HalvekCharHero::GetEvolveValue(int evolve) const {
    const std::array values = {Evolve_1_StatValue, Evolve_2_StatValue, Evolve_3_StatValue,
                               Evolve_4_StatValue, Evolve_5_StatValue, Evolve_6_StatValue,
                               Evolve_7_StatValue, Evolve_8_StatValue, Evolve_9_StatValue};
    // Grades outside 1 to 9 take the nearest end: grade 0 gives the first value and grade 12 the
    // ninth.
    return values[Clamp(evolve, 1, static_cast<int>(values.size())) - 1];
}

int HalvekCharHero::GetSkillID(int evolve) const {
    // Grade 2 reads index 0. With three entries, grade 4 reads the last, and grade 5 goes back to
    // SkillID_1, not to the last entry. The first test keeps the index from going negative.
    return evolve >= 2 && evolve - 2 < std::ssize(SkillID_2) ? SkillID_2[evolve - 2] : SkillID_1;
}

// Packs the numbered columns of one slot into a value of its own, so that callers can treat the
// slots alike.
std::optional<OptionUpgradeData> HalvekCharHero::GetOptionUpgradeData(int slot) const {
    switch (slot) {
        case 1:
            return OptionUpgradeData(Upgrade_1_MaxLv, Upgrade_1_OpenEvolve, Upgrade_1_PriceBase,
                                     Upgrade_1_PriceAdd, Upgrade_1_PriceAdd2, Upgrade_1_StatOption,
                                     Upgrade_1_Base, Upgrade_1_Add, Upgrade_1_Add2);
        case 2:
            return OptionUpgradeData(Upgrade_2_MaxLv, Upgrade_2_OpenEvolve, Upgrade_2_PriceBase,
                                     Upgrade_2_PriceAdd, Upgrade_2_PriceAdd2, Upgrade_2_StatOption,
                                     Upgrade_2_Base, Upgrade_2_Add, Upgrade_2_Add2);
        case 3:
            return OptionUpgradeData(Upgrade_3_MaxLv, Upgrade_3_OpenEvolve, Upgrade_3_PriceBase,
                                     Upgrade_3_PriceAdd, Upgrade_3_PriceAdd2, Upgrade_3_StatOption,
                                     Upgrade_3_Base, Upgrade_3_Add, Upgrade_3_Add2);
        case 4:
            return OptionUpgradeData(Upgrade_4_MaxLv, Upgrade_4_OpenEvolve, Upgrade_4_PriceBase,
                                     Upgrade_4_PriceAdd, Upgrade_4_PriceAdd2, Upgrade_4_StatOption,
                                     Upgrade_4_Base, Upgrade_4_Add, Upgrade_4_Add2);
        case 5:
            return OptionUpgradeData(Upgrade_5_MaxLv, Upgrade_5_OpenEvolve, Upgrade_5_PriceBase,
                                     Upgrade_5_PriceAdd, Upgrade_5_PriceAdd2, Upgrade_5_StatOption,
                                     Upgrade_5_Base, Upgrade_5_Add, Upgrade_5_Add2);
        default: return std::nullopt;
    }
}

} // namespace halvek
