/*
 * Holds the balance numbers of a monster kind and works out its attack and health for a level.
 * Both go through `GrowValue` with three coefficients each, while the critical values are the same
 * at every level.
 */
#pragma once

#include "game/data/tables/character_interfaces.h"
#include "game/data/tables/keyed_row.h"
#include "game/data/types/grow_value.h"

namespace halvek {

/// How tough a kind of monster is at each level, and what it drops.
struct HalvekMonster final : KeyedRow<HalvekMonster>, ICharacterBase {
    static void Describe(Fields<HalvekMonster>& fields);
    static void LoadTable();

    int Id() const override { return Key; }
    const std::string& charName() const override { return Name; }
    CharacterElement element() const override { return Element; }
    float criticalRate() const override { return CriRate; }
    float criticalDamage() const override { return CriDamage; }
    // The level is passed on as given; nothing here limits its range.
    float GetAttack(int level) const override {
        return GrowValue::GetValue(Atk_Base, Atk_Add, Atk_Add2, level);
    }
    float GetHP(int level) const override { return GrowValue::GetValue(HP_Base, HP_Add, HP_Add2, level); }
    int dropTreasureGroupID() const { return TreasureGroupID; }

    std::string Name;
    CharacterElement Element = CharacterElement::None;
    // `GetAttack` hands these to `GrowValue` in this order, and `GetHP` does the same with the
    // health triple.
    float Atk_Base = 0.0f, Atk_Add = 0.0f, Atk_Add2 = 0.0f;
    float HP_Base = 0.0f, HP_Add = 0.0f, HP_Add2 = 0.0f;
    float CriRate = 0.0f;
    float CriDamage = 0.0f;
    int TreasureGroupID = 0;
};

} // namespace halvek
