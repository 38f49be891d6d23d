/*
 * Waits for a target inside a circle, burns a fuse and then destroys its own monster. A target
 * that leaves during the fuse does not stop it; a monster that can no longer act does.
 */
#include "game/monster/behaviour/bomb_behaviour.h"

namespace halvek {

void BombBehaviour::Describe(Fields<BombBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Range, Targets, AttackBackSwingTime);
}

BombAiBehaviour::BombAiBehaviour(GameMonster& monster, const BombBehaviour& desc)
    : MonsterAiBehaviour(monster),
      _desc(desc),
      _detectTargetTracker(AttackReach::AddCircle(Go, desc.Targets, desc.Range)) {}

void BombAiBehaviour::OnSpawned() {
    _isActionRange = false;
    _coolDownTimer.Stop();
}

Routine BombAiBehaviour::ProcessAction() {
    UpdateAction();
    if (!_isActionRange) co_return;
    // Set to the same time as the cast, which keeps ReadyToAction false while the fuse burns.
    _coolDownTimer.Start(_desc.AttackBackSwingTime);
    co_yield Cast(_desc.AttackBackSwingTime);
    if (!Monster.CanAction()) co_return;

    Monster.OnAttackedEvent();
    Monster.TryDestroy(false, true, false);
}

} // namespace halvek
