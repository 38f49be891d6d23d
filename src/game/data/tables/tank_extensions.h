#pragma once

#include "game/data/tables/tank.h"

namespace halvek {

/// A tank's stats by name, and the texts of its skill.
namespace TankSkillExtensions {

float GetTankArmor(const Tank& tank, int level);
float GetWaveHeal(const Tank& tank, int level);
int GetSkillLevel(const Tank& tank, int level);
float GetNearDamageReduce(const Tank& tank, int level);
float GetFarDamageReduce(const Tank& tank, int level);
float GetBigDamageReduce(const Tank& tank, int level);
float GetSmallDamageReduce(const Tank& tank, int level);
float GetHpBonus(const Tank& tank, int level);
float GetHpDrain(const Tank& tank, int level);
float GetSkillDamageMultiplier(const Tank& tank, int level);
float GetSkillCoolTimeReduce(const Tank& tank, int level);

std::string GetDescription(const TankSkill& skill, int level);
std::string GetRaiseString(const TankSkill& skill);
std::string GetRaiseDescription(const TankSkill& skill);
/// The one number of the skill that grows with its level.
std::string GetValueString(const TankSkill& skill, int level);

} // namespace TankSkillExtensions

/// The texts and icon of a stat. The tank may be null.
namespace TankStatExtensions {

std::string ToLocaleString(TankStatType stat);
std::string GetDescription(TankStatType stat);
std::string GetDetailDescription(TankStatType stat, const Tank* tank);
std::string GetSkillDescription(TankStatType stat, const Tank* tank);
std::string GetValueString(TankStatType stat, float value, const Tank* tank);
std::string GetIconSpriteName(TankStatType stat, const Tank* tank);

} // namespace TankStatExtensions

} // namespace halvek
