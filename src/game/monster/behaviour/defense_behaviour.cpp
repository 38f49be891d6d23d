/*
 * Holds two separate defensive traits. The first is an action that puts the monster in cover for a
 * time, watches whether the Defense condition is lost, and then starts its cool-down. The second
 * only adds a component to the object and does nothing afterwards.
 */
#include "game/monster/behaviour/defense_behaviour.h"

#include "game/battle/targetable.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_condition_extension.h"

namespace halvek {

void DefenseBehaviour::Describe(Fields<DefenseBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Duration, CoolDown, ArmorPlus);
}

Routine DefenseAiBehaviour::ProcessAction() {
    MonsterConditionExtension::SetDefense(Monster, "Monster_Defence", _desc.Duration);
    _stanceTimer.Start(_desc.Duration);
    while (_stanceTimer.Active() && !Monster.IsDown()) {
        // Read before the wait, so the monster reacts one fixed step after the loss is seen.
        const bool isBroken = !Monster.HasCondition(MonsterCondition::Defense);
        co_yield NextFixedStep;
        if (!isBroken) continue;
        // Repeats for what is left of the stance: with a `Duration` of 5 and cover lost after 2,
        // about 3 seconds.
        co_yield Animator.PlayAnimationOnRepeat("Defeat", {&_stanceTimer, &ActiveTimer::Active});
        break;
    }
    // Starts after the stance, so from one stance to the next takes both times together, unless
    // the monster went down early.
    _coolDownTimer.Start(_desc.CoolDown);
}

void PenetrationResistBehaviour::Describe(Fields<PenetrationResistBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, TakenDamageRate);
}

PenetrationResistAiBehaviour::PenetrationResistAiBehaviour(GameMonster& monster,
                                                           const PenetrationResistBehaviour& desc)
    : MonsterMonoBehaviour(monster) {
    Go.AddComponent<PenetrationResistance>()->TakenDamageRate = desc.TakenDamageRate;
}

} // namespace halvek
