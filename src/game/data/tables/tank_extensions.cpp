/*
 * Turns tank stats and skills into numbers, localized texts and icon names. The first group of
 * functions reads a stat at a tank level or builds texts from a skill's component name and its
 * lists. The second group works from a stat type and turns to the skill when the stat is
 * `SkillLevel` and the tank has a skill. Two kinds of level are in play: tank levels index the
 * stat tables, while skill levels index the lists inside a skill.
 */
#include "game/data/tables/tank_extensions.h"

#include "game/data/types/nls.h"

namespace halvek {

namespace {

// Returns an empty string for a skill without a component name, so the bare prefix is not looked
// up. For a heal skill the raise text has the key "@TankSkill.Raise.HealTankSkill".
std::string TankSkillKey(const char* prefix, const TankSkill& skill) {
    const std::string name = skill.GetComponentName();
    return name.empty() ? name : Nls::Str(prefix + name);
}

/// The skill that the stat is the level of, or null.
const TankSkill* SkillBehind(TankStatType stat, const Tank* tank) {
    // The pointer is borrowed from the tank's row and must not outlive it.
    return stat == TankStatType::SkillLevel && tank ? tank->Skill.get() : nullptr;
}

// Picks the list that `GetValueString` shows as seconds, or null for a kind without one. The list
// belongs to the skill. A new kind of skill measured in seconds needs a branch here, or its value
// text stays empty.
const std::vector<float>* SecondsOf(const TankSkill& skill) {
    if (const auto* invincible = dynamic_cast<const InvincibleTankSkillDesc*>(&skill))
        return &invincible->Duration;
    if (const auto* bulldozer = dynamic_cast<const BulldozerTankSkillDesc*>(&skill))
        return &bulldozer->ChargeTime;
    if (const auto* reduce = dynamic_cast<const BigDamageReduceTankSkillDesc*>(&skill))
        return &reduce->CoolDown;
    if (const auto* wall = dynamic_cast<const ChargedAirWallTankSkillDesc*>(&skill)) return &wall->Duration;
    return nullptr;
}

} // namespace

namespace TankSkillExtensions {

float GetTankArmor(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::Armor);
}

float GetWaveHeal(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::WaveHeal);
}

// The result is a skill level, the index into the skill's lists, and not a tank level. It is 0
// when the tank level has no such stat.
int GetSkillLevel(const Tank& tank, int level) {
    return ToInt(tank.GetStatValue(level, TankStatType::SkillLevel));
}

float GetNearDamageReduce(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::NearDamageReduce);
}

float GetFarDamageReduce(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::FarDamageReduce);
}

float GetBigDamageReduce(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::BigDamageReduce);
}

float GetSmallDamageReduce(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::SmallDamageReduce);
}

float GetHpBonus(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::HpBonus);
}

float GetHpDrain(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::HpDrain);
}

float GetSkillDamageMultiplier(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::SkillDamageMultiplier);
}

float GetSkillCoolTimeReduce(const Tank& tank, int level) {
    return tank.GetStatValue(level, TankStatType::SkillCoolTimeReduce);
}

std::string GetDescription(const TankSkill& skill, int level) {
    const std::string key = "@TankSkill.Desc." + skill.GetComponentName();
    // The heal text takes the cool time as an argument; the other kinds use their text as it
    // stands. `at` throws when the list has no entry for the level.
    const auto* heal = dynamic_cast<const HealTankSkillDesc*>(&skill);
    return heal ? Nls::Format(key, heal->CoolTime.at(level)) : Nls::Str(key);
}

std::string GetRaiseString(const TankSkill& skill) {
    return TankSkillKey("@TankSkill.Raise.", skill);
}

std::string GetRaiseDescription(const TankSkill& skill) {
    return TankSkillKey("@TankSkill.RaiseDesc.", skill);
}

// Heal and key bonus are rates shown as percentages, so 0.125 reads as 12.5 percent for heal,
// while the key bonus shows no decimals. The other known kinds show seconds, and an unknown kind
// gives an empty string.
std::string GetValueString(const TankSkill& skill, int level) {
    if (const auto* heal = dynamic_cast<const HealTankSkillDesc*>(&skill)) {
        return Format("{0:P1}", heal->HealRate.at(level));
    }
    if (const auto* piratical = dynamic_cast<const PiraticalTankSkillDesc*>(&skill)) {
        return Format("{0:P0}", piratical->KeyBonusProbability.at(level));
    }
    const std::vector<float>* seconds = SecondsOf(skill);
    return seconds ? Nls::Format("{0}초", FormatValue(seconds->at(level), "##.#")) : std::string();
}

} // namespace TankSkillExtensions

namespace TankStatExtensions {

std::string ToLocaleString(TankStatType stat) {
    return Nls::Str(stat);
}

std::string GetDescription(TankStatType stat) {
    return Nls::Str(stat, "Desc");
}

std::string GetDetailDescription(TankStatType stat, const Tank* tank) {
    const TankSkill* skill = SkillBehind(stat, tank);
    return skill ? TankSkillExtensions::GetRaiseDescription(*skill) : Nls::Str(stat);
}

std::string GetSkillDescription(TankStatType stat, const Tank* tank) {
    return tank && !tank->SkillName.empty() ? Nls::Str(tank->SkillName) : Nls::Str(stat);
}

std::string GetValueString(TankStatType stat, float value, const Tank* tank) {
    using enum TankStatType;
    switch (stat) {
        case Armor:
        case WaveHeal:
        case NearDamageReduce:
        case FarDamageReduce:
        case BigDamageReduce:
        case SmallDamageReduce:
        case HpBonus:
        case SkillDamageMultiplier: return Format("{0:P0}", value);
        // Shows how much more the remainder must grow to make up for the drained share: 0.2 gives
        // 1 / 0.8 - 1 = 0.25, shown as 25 percent. The value must stay below 1, where the divisor
        // reaches 0.
        case HpDrain: return Format("{0:P0}", 1.0f / (1.0f - value) - 1.0f);
        case SkillCoolTimeReduce: return Format("{0:P1}", value);
        // `SkillLevel`, `KeyChance` and `CoolDownCharge` get here. Only the first can find a skill
        // below; the other two end as an empty string.
        default: break;
    }
    const TankSkill* skill = SkillBehind(stat, tank);
    // For this stat the value is itself the skill level, so it becomes the index into the skill's
    // lists.
    return skill ? TankSkillExtensions::GetValueString(*skill, ToInt(value)) : std::string();
}

// A skill level takes the icon of the skill's component, such as "Tank_EffectIcon_HealTankSkill";
// the other stats, or a tank without a skill, use the name of the stat.
std::string GetIconSpriteName(TankStatType stat, const Tank* tank) {
    const TankSkill* skill = SkillBehind(stat, tank);
    return Format("Tank_EffectIcon_{0}", skill ? skill->GetComponentName() : EnumName(stat));
}

} // namespace TankStatExtensions

} // namespace halvek
