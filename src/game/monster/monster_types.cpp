/*
 * Registers the monster's components, then the behaviour, action and pattern descriptors together
 * with their runtimes.
 */
#include "game/monster/monster_types.h"

#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_runtimes.h"

namespace halvek {

void RegisterMonsterTypes() {
    Types::Register<GameMonster, MonsterAnimator>();
    MonsterRuntimes::RegisterAll();
}

} // namespace halvek
