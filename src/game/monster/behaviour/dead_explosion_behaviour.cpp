/*
 * Damages what stands around a monster at the moment it dies. The constructor sets up to two
 * circular trackers of one radius and subscribes to the death event. The handler then runs the
 * same blast over each tracker, the second at a scaled damage, and spawns the effect.
 */
#include "game/monster/behaviour/dead_explosion_behaviour.h"

#include "game/battle/game_controller.h"
#include "game/monster/monster_effects.h"

namespace halvek {

void DeadExplosionBehaviour::Describe(Fields<DeadExplosionBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Radius, Targets, MultiplyDamageTargets, Damage, ExplosionEffect);
}

DeadExplosionAiBehaviour::DeadExplosionAiBehaviour(GameMonster& monster, const DeadExplosionBehaviour& desc)
    : MonsterMonoBehaviour(monster), _desc(desc) {
    // An empty list leaves its tracker null, which `Blast` takes as nobody to hit.
    if (!desc.Targets.empty()) _targetTracker = AttackReach::AddCircle(Go, desc.Targets, desc.Radius);
    if (!desc.MultiplyDamageTargets.empty())
        _multiplyDamageTargetTracker = AttackReach::AddCircle(Go, desc.MultiplyDamageTargets, desc.Radius);
    monster.OnDeadEvent.Add({this, &DeadExplosionAiBehaviour::OnDead});
}

void DeadExplosionAiBehaviour::OnDead() {
    Blast(_targetTracker, 1.0f);
    // With a multiplier of 3, damage of 10 becomes 30 here. A target held by both trackers is hit
    // by both blasts.
    Blast(_multiplyDamageTargetTracker, Monster.Controller()->GetMonsterHpMultiplier());
    MonsterEffects::SpawnAt(_desc.ExplosionEffect, Transform, RenderLayer::Near);
}

void DeadExplosionAiBehaviour::Blast(const Ref<TargetTracker>& tracker, float damageMultiplier) {
    if (!tracker) return;
    HitInfo hit = Monster.MakeHit();
    // The hit is made anew in each call, so the scaling does not carry over to the other blast.
    hit.Damage *= damageMultiplier;
    for (const Ref<Targetable>& target : tracker->Targets()) target->OnHit(Go, hit);
}

} // namespace halvek
