/*
 * Common ground for the monster behaviours: it pairs a descriptor with its runtime class, binds a
 * behaviour to its monster, and gives AI behaviours a throttled look-around and cool-down helpers.
 */
#include "game/monster/behaviour/monster_behaviour.h"

#include "game/monster/monster_animator.h"
#include "game/monster/monster_runtimes.h"

namespace halvek {

std::string MonsterBehaviour::GetComponentName() const {
    // On a polymorphic object `typeid` yields the most derived class, so descriptors need no
    // override.
    return MonsterRuntimes::BehaviourRuntimeName(Types::Find(typeid(*this)));
}

MonsterMonoBehaviour::MonsterMonoBehaviour(GameMonster& monster)
    : Monster(monster), Go(monster.object()), Transform(monster.transform()), Animator(*monster.Animator) {}

void MonsterMonoBehaviour::SetEnabled(bool enabled) {
    // Repeated calls with the same value do not run the hooks again.
    if (enabled == _enabled) return;
    _enabled = enabled;
    enabled ? OnEnable() : OnDisable();
}

void MonsterAiBehaviour::FixedUpdate() {
    if (_updateTimer.Active()) return;
    UpdateAction();
    _updateTimer.Start(UpdateInterval());
}

Routine MonsterAiBehaviour::ProcessAction() {
    co_return;
}

Routine MonsterAiBehaviour::Cast(float castTime) {
    Monster.OnAttackEvent();
    co_yield Monster.WaitWhileCanAction(castTime);
}

void MonsterAiBehaviour::RescaleCoolDown(ActiveTimer& coolDown, float prev, float current) {
    // With 2 seconds left, going from a multiplier of 1 to 0.5 leaves 1 second. A finished
    // cool-down is not restarted, and the test of `prev` avoids a division by zero.
    if (coolDown.Active() && prev > 0.0f) coolDown.Start(coolDown.RemainTime() * current / prev);
}

} // namespace halvek
