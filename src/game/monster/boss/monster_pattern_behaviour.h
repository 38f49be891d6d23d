#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/monster_animator.h"

namespace halvek {

/// Decides when a boss makes which of its moves.
class MonsterPatternBehaviour {
public:
    explicit MonsterPatternBehaviour(GameMonster& monster)
        : Monster(monster), Go(monster.object()), Animator(*monster.Animator) {}
    virtual ~MonsterPatternBehaviour() = default;

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    /// Runs on the monster from each spawn on.
    virtual Routine Process() { co_return; }

protected:
    GameMonster& Monster;
    Object& Go;
    MonsterAnimator& Animator;
};

} // namespace halvek
