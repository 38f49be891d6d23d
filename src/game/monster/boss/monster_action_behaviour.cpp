/*
 * Ties a boss's move to its monster once, and asks the controller for the wave manager and the
 * tank at each call, so a tank that appears or goes is noticed.
 */
#include "game/monster/boss/monster_action_behaviour.h"

#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/monster/monster_animator.h"

namespace halvek {

// The animator is bound by reference, so the monster must have one before its moves are built.
MonsterActionBehaviour::MonsterActionBehaviour(GameMonster& monster)
    : Monster(monster), Go(monster.object()), Transform(monster.transform()), Animator(*monster.Animator) {}

WaveManager& MonsterActionBehaviour::Waves() const {
    return Controller().WaveManager();
}

Vector3 MonsterActionBehaviour::CorePosition() const {
    const Ref<GameCore> core = Controller().Core();
    return core ? core->transform().position() : Vector3();
}

} // namespace halvek
