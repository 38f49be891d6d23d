#pragma once

#include "game/monster/game_monster.h"

namespace halvek {

/// Builds the runtime that a descriptor names. One that is unknown, or whose descriptor lacks something it
/// needs, is skipped: the result is null and the monster does without it. Each skip is also reported as an
/// error that names the monster's row and the class, so that a playtest or test that meets it fails.
namespace MonsterRuntimes {

/// Says what was skipped and why, each time; the errors say each distinct thing once.
inline EventEx::Type<const std::string&> onSkipped;

/// "Velgrin." + the class name without "Behaviour" + "AiBehaviour"; empty for a class that is not registered.
std::string BehaviourRuntimeName(const TypeInfo* descriptor);

/// The descriptor classes that have a runtime, in the order of registration.
const std::vector<std::string>& BehaviourClasses();
const std::vector<std::string>& ActionClasses();

std::unique_ptr<MonsterMonoBehaviour> CreateBehaviour(GameMonster& monster, const IMonsterBehaviour* desc);
/// For a behaviour inside another, which a passive one cannot be.
std::unique_ptr<MonsterAiBehaviour> CreateAiBehaviour(GameMonster& monster, const IMonsterBehaviour* desc);
std::unique_ptr<MonsterActionBehaviour> CreateAction(GameMonster& monster, const MonsterAction& desc);
std::unique_ptr<MonsterPatternBehaviour> CreatePattern(GameMonster& monster, const MonsterPattern& desc,
                                                       const MonsterActionMap& actions);

/// Makes every descriptor known by its "$type", and its runtime by its name. A descriptor class and its
/// runtime class are registered together, in one line each.
void RegisterAll();

} // namespace MonsterRuntimes

} // namespace halvek
