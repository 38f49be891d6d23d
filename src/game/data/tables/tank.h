#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/tables/tank_skill.h"

namespace halvek {

enum class TankStatType {
    Armor,
    WaveHeal,
    SkillLevel,
    NearDamageReduce,
    FarDamageReduce,
    BigDamageReduce,
    SmallDamageReduce,
    KeyChance,
    CoolDownCharge,
    HpBonus,
    HpDrain,
    SkillDamageMultiplier,
    SkillCoolTimeReduce
};
HALVEK_ENUM(TankStatType, Armor, WaveHeal, SkillLevel, NearDamageReduce, FarDamageReduce, BigDamageReduce,
            SmallDamageReduce, KeyChance, CoolDownCharge, HpBonus, HpDrain, SkillDamageMultiplier,
            SkillCoolTimeReduce);

struct TankStat {
    TankStatType Type = TankStatType::Armor;
    float Value = 0.0f;
};

/// A tank's texts, prices, skill and stats by level. The battle takes its hit points from `HalvekTank`.
struct Tank : EntityRow<Tank> {
    static void Describe(Fields<Tank>& fields);
    static void LoadTable();

    /// 0 for a stat that the level lacks; throws for a level that the row lacks.
    float GetStatValue(int level, TankStatType stat) const { return StatTables.at(level).Get(stat); }

    std::string Name;
    std::string TeamPageDescription;
    std::string MainDescription;
    std::string SubDescription;
    bool Enable = false;
    int FreeRequiredUserLevel = 0;
    int Price = 0;
    std::vector<int> RaiseRequiredUserLevel;
    std::vector<int> RaisePrice;
    std::int16_t StandOrder = 0;
    std::string SkillName;
    std::shared_ptr<TankSkill> Skill;
    std::vector<OrderedMap<TankStatType, float>> StatTables;
};

} // namespace halvek
