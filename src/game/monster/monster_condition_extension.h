#pragma once

#include <string>

namespace halvek {

class GameMonster;

/// Sets the conditions that show: each comes with its animation or effect, for as long as it lasts.
namespace MonsterConditionExtension {

/// Never shortens a running stun, and does nothing once the monster has taken all the stuns it accepts.
void SetStun(GameMonster& monster, float duration, bool stunAni);
void SetDefense(GameMonster& monster, const std::string& effect, float duration);
void SetDamageUp(GameMonster& monster, const std::string& effect, float duration, float power);
void SpawnImmuneEffect(GameMonster& monster);
/// Throws a monster out of the one that has just split, helpless until it lands.
void PlayDeadSpawn(GameMonster& monster);

} // namespace MonsterConditionExtension
} // namespace halvek
