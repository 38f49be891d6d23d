/*
 * Judges a hit near by the monster's z, or without a monster by the lack of a bullet.
 */
#include "game/battle/hit_info.h"

#include "game/data/settings/g.h"
#include "game/monster/game_monster.h"

namespace halvek {

bool HitInfo::IsNearDamage() const {
    return Monster ? Monster->Position().z <= G::GameSettings().MonsterMeleeAttackDistance : !Bullet;
}

} // namespace halvek
