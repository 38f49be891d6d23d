/*
 * Implements the ICharacter interface once for both kinds of unit, on top of the columns that
 * their tables share. The simple getters return a column, while the level-dependent ones feed
 * three growth columns (base, add, add2) to GrowValue. GetUnitAttack and GetUnitHP then apply the
 * player's options for the unit's element. A derived row calls DescribeShared from its own
 * Describe, so that the shared columns are listed too.
 */
#pragma once

#include "game/data/tables/character_interfaces.h"
#include "game/data/tables/keyed_row.h"
#include "game/data/tables/option_list.h"
#include "game/data/types/grow_value.h"

namespace halvek {

/// What the rows of soldiers and heroes share. Each `Row` has a table of its own.
template <class Row>
struct HalvekCharBase : KeyedRow<Row>, ICharacter {
    static bool IsExist(int characterId) { return Row::Table().contains(characterId); }

    // Key belongs to a base that depends on Row, so the name is found only through this->.
    int Id() const final { return this->Key; }
    const std::string& charName() const final { return Name; }
    int rank() const final { return Rank; }
    CharacterElement element() const final { return Element; }
    float charScale() const final { return Scale; }
    int maxLevel() const final { return MaxLv; }
    int skillID() const final { return SkillID_1; }
    int scoutPrice() const final { return Scout_GemCount; }
    float scoutRate() const final { return Scout_Rate; }
    float criticalRate() const final { return CriRate; }
    float criticalDamage() const final { return CriDamage; }

    // The cost of leaving a level is the growth at the next one: leaving level 4 takes the value
    // for 5. The columns pass through float, which holds whole numbers exactly only up to
    // 16,777,216.
    std::int64_t GetLevelUpGold(int level) const final {
        return ToLong(GrowValue::GetValue(static_cast<float>(LvUp_Gold_Base),
                                          static_cast<float>(LvUp_Gold_Add),
                                          static_cast<float>(LvUp_Gold_Add2), level + 1));
    }

    float GetAttack(int level) const final { return GrowValue::GetValue(Atk_Base, Atk_Add, Atk_Add2, level); }
    float GetHP(int level) const final { return GrowValue::GetValue(HP_Base, HP_Add, HP_Add2, level); }

    float GetUnitAttack(int level) const override {
        // The adder is not scaled by the multiplier: attack 100, multiplier 0.5 and adder 20 give
        // 20 + 100 * 1.5 = 170.
        return OptionList::GetUnitAttackAdder(Element) +
               GetAttack(level) * (1.0f + OptionList::GetUnitAttackMultiplier(Element));
    }

    float GetUnitHP(int level) const override {
        return OptionList::GetUnitHpAdder(Element) +
               GetHP(level) * (1.0f + OptionList::GetUnitHpMultiplier(Element));
    }

    std::string Name;
    int Rank = 0;
    CharacterElement Element = CharacterElement::None;
    float Scale = 1.0f;
    int MaxLv = 0;
    int Scout_GemCount = 0;
    float Scout_Rate = 0.0f;
    std::int64_t LvUp_Gold_Base = 0, LvUp_Gold_Add = 0, LvUp_Gold_Add2 = 0;
    float Atk_Base = 0.0f, Atk_Add = 0.0f, Atk_Add2 = 0.0f;
    float HP_Base = 0.0f, HP_Add = 0.0f, HP_Add2 = 0.0f;
    float CriRate = 0.0f;
    float CriDamage = 0.0f;
    int SkillID_1 = 0;

protected:
    static void DescribeShared(Fields<Row>& fields) {
        HALVEK_FIELDS(fields, Key, Name, Rank, Element, Scale, MaxLv, Scout_GemCount, Scout_Rate,
                      LvUp_Gold_Base, LvUp_Gold_Add, LvUp_Gold_Add2, Atk_Base, Atk_Add, Atk_Add2, HP_Base,
                      HP_Add, HP_Add2, CriRate, CriDamage, SkillID_1);
    }
};

} // namespace halvek
