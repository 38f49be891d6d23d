#pragma once

#include "game/monster/game_monster.h"

namespace halvek {

/// Builds the runtime that a descriptor names. One that is unknown, or whose descriptor lacks something it
/// needs, is skipped: the result is null and the monster does without it.
namespace MonsterRuntimes {

/// Says what was skipped and why. The game carries on in silence; the content's test listens.
inline EventEx::Type<const std::string&> onSkipped;

std::unique_ptr<MonsterMonoBehaviour> CreateBehaviour(GameMonster& monster, const IMonsterBehaviour* desc);
/// For a behaviour inside another, which a passive one cannot be.
std::unique_ptr<MonsterAiBehaviour> CreateAiBehaviour(GameMonster& monster, const IMonsterBehaviour* desc);
std::unique_ptr<MonsterActionBehaviour> CreateAction(GameMonster& monster, const MonsterAction& desc);
std::unique_ptr<MonsterPatternBehaviour> CreatePattern(GameMonster& monster, const MonsterPattern& desc,
                                                       const MonsterActionMap& actions);

/// Makes every descriptor known by its "$type", and its runtime by its name.
void RegisterAll();

} // namespace MonsterRuntimes

} // namespace halvek
