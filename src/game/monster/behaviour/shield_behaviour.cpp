/*
 * Runs a shield on timers rather than as an action the AI picks. Spawning puts on the skin, the
 * defense and the cool-down; when that is due, the look-around shows a count-down and starts a
 * routine that waits for the shield's end. The routine then plays the break and restores the skin,
 * unless the monster has died.
 */
#include "game/monster/behaviour/shield_behaviour.h"

#include "game/battle/game_controller.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_condition_extension.h"

namespace halvek {

void ShieldBehaviour::Describe(Fields<ShieldBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Duration, CoolDown, CountLabelOffset);
}

void ShieldAiBehaviour::OnSpawned() {
    Animator.SetSkin("ShieldOn");
    // Covers both stretches: a `CoolDown` of 8 and a `Duration` of 5 give 13 seconds.
    MonsterConditionExtension::SetDefense(Monster, "Monster_Defence", _desc.CoolDown + _desc.Duration);
    _coolDownTimer.Start(_desc.CoolDown);
}

void ShieldAiBehaviour::UpdateAction() {
    if (!_coolDownTimer.TakeIfDue()) return;
    _durationTimer.Start(_desc.Duration);
    Monster.Controller()->OnShowCountLabel(Transform, _durationTimer, Vector2(1.0f), _desc.CountLabelOffset);
    Monster.StartRoutine(ProcessShieldOff());
}

Routine ShieldAiBehaviour::ProcessShieldOff() {
    while (_durationTimer.Active() && !Monster.IsDead()) {
        // A defense lost early cuts the count-down short, and the loop ends after the next step.
        if (!Monster.HasCondition(MonsterCondition::Defense)) _durationTimer.Stop();
        co_yield NextFixedStep;
    }
    if (!Monster.IsDead()) {
        const auto breaking = Animator.GetAnimationData("ShieldOff");
        // The same timer now times the break animation; without animation data it gets zero.
        _durationTimer.Start(breaking ? breaking->duration : 0.0f);
        co_yield Animator.PlayAnimationOnRepeat("ShieldOff", {&_durationTimer, &ActiveTimer::Active});
        Animator.SetSkin("default");
    }
    // Reached after a death as well as after a break, so the label goes in both cases.
    Monster.Controller()->OnHideCountLabel(Transform);
}

} // namespace halvek
