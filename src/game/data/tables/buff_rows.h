/*
 * Declares plain records for awakenings, stage monster buffs and leader buffs, each with the enum
 * that tells how its numbers are meant. Awakening takes its id from EntityRow, StageMonsterBuff
 * declares its own, and LeaderBuffItem has none.
 */
#pragma once

#include "game/data/tables/keyed_row.h"

// Record formats of the content family for which the game loads no table.

namespace halvek {

enum class AwakeningGrade { None, Normal, Valuable, Rare, Legend };
enum class AwakeningSkillType { None, AttackPowerUp, AttackPowerMultiplyUp, SkillUp, LeaderSkillUp };

struct Awakening : EntityRow<Awakening> {
    static void Describe(Fields<Awakening>& fields) {
        HALVEK_FIELDS(fields, _Id, PickWeight, Name, Grade, SkillType, SkillValue);
    }

    int PickWeight = 0;
    std::string Name;
    AwakeningGrade Grade = AwakeningGrade::None;
    AwakeningSkillType SkillType = AwakeningSkillType::None;
    float SkillValue = 0.0f;
};

// The values count up from 0, so ElementResist is 3; a new entry in the middle would renumber
// those after it.
enum class StageMonsterBuffType {
    None,
    AttackBuff,
    HpBuff,
    ElementResist,
    ClassResist,
    ImmuneCC,
    ImmuneSkill
};

struct StageMonsterBuff {
    static void Describe(Fields<StageMonsterBuff>& fields) { HALVEK_FIELDS(fields, Id, Type, Parameters); }

    int Id = 0;
    StageMonsterBuffType Type = StageMonsterBuffType::None;
    // How many entries there are is not fixed here, so check the size before indexing.
    std::vector<float> Parameters;
};

enum class LeaderBuffType { None, NoSkill, HpRegen, HpPlus, LootingRange };

struct LeaderBuffItem {
    static void Describe(Fields<LeaderBuffItem>& fields) { HALVEK_FIELDS(fields, Type, Value); }

    LeaderBuffType Type = LeaderBuffType::None;
    float Value = 0.0f;
};

} // namespace halvek
