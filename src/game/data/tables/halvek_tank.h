/*
 * Describes a tank's growth through three curves of the same form: upgrade price, health and one
 * option. Each has a base and two growth coefficients, which `GrowValue` combines with the level
 * on every call, so no result is stored.
 */
#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/character_element.h"
#include "game/data/types/grow_value.h"
#include "game/data/types/option.h"

namespace halvek {

/// How a tank grows with its level.
struct HalvekTank : KeyedRow<HalvekTank> {
    static void Describe(Fields<HalvekTank>& fields);
    static void LoadTable();

    const std::string& tankName() const { return Name; }
    CharacterElement element() const { return Element; }
    // The growth methods do not compare their level with this limit; a caller that needs it must
    // check.
    int maxLevel() const { return MaxLv; }
    int unlockPrice() const { return UnlockPrice; }

    float GetLevelHP(int level) const { return GrowValue::GetValue(HP_Base, HP_Add, HP_Add2, level); }
    std::int64_t GetLevelUpPrice(int level) const;
    float GetOptionValue(int level) const;
    /// The grown value for the tank's own option, and 1 for every other.
    float GetOptionMultiplier(OPTION option, int level) const;

    std::string Name;
    CharacterElement Element = CharacterElement::None;
    int MaxLv = 0;
    int UnlockPrice = 0;
    float LvUp_Price_Base = 0.0f, LvUp_Price_Add = 0.0f, LvUp_Price_Add2 = 0.0f;
    float HP_Base = 0.0f, HP_Add = 0.0f, HP_Add2 = 0.0f;
    // A tank left at `NONE` gives a multiplier of 1 for every real option.
    OPTION Option_1_Type = OPTION::NONE;
    float Option_1_Base = 0.0f, Option_1_Add = 0.0f, Option_1_Add2 = 0.0f;
};

} // namespace halvek
