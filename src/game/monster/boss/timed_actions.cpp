/*
 * Carries out the boss's timed actions. Most wait for one delay and then act once in OnDue, while
 * the self-heal runs two timers side by side. Being out of reach also has an end, which comes from
 * its own timer or from OnStop, whichever is first. The buffs pass their duration on and keep no
 * timer for it.
 */
#include "game/monster/boss/timed_actions.h"

#include "game/battle/game_controller.h"
#include "game/monster/monster_condition_extension.h"
#include "game/monster/monster_effects.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr float kHealImageScale = 0.5f;

} // namespace

void NonTargetableAction::Describe(Fields<NonTargetableAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Delay, Duration);
}

void NonTargetableActionBehaviour::OnExecute() {
    DelayedActionBehaviour::OnExecute();
    // A run cut off while the boss was out of reach leaves this timer behind, and it would switch
    // the collision back on in the middle of the new run.
    _durationTimer.Drop();
}

void NonTargetableActionBehaviour::OnUpdate() {
    DelayedActionBehaviour::OnUpdate();
    if (_durationTimer.TakeIfDue()) Monster.SetCollisionEnable(true);
}

// With Delay 1 and Duration 3, the boss is out of reach from second 1 to second 4 of the run.
void NonTargetableActionBehaviour::OnDue() {
    Monster.SetCollisionEnable(false);
    _durationTimer.Start(_desc.Duration);
}

void NonTargetableActionBehaviour::OnStop() {
    // A boss that is down is left alone, so that stopping the action does not make it a target
    // again.
    if (!Monster.IsDown()) Monster.SetCollisionEnable(true);
}

void ScrollScaleAction::Describe(Fields<ScrollScaleAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Delay, Scale);
}

void ScrollScaleActionBehaviour::OnDue() {
    Waves().SetScrollScale(_desc.Scale);
}

void DamageBuffAction::Describe(Fields<DamageBuffAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Delay, Duration, Power, Effect);
}

void DamageBuffActionBehaviour::OnDue() {
    MonsterConditionExtension::SetDamageUp(Monster, _desc.Effect, _desc.Duration, _desc.Power);
}

void DefenseBuffAction::Describe(Fields<DefenseBuffAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Delay, Duration, Effect);
}

void DefenseBuffActionBehaviour::OnDue() {
    MonsterConditionExtension::SetDefense(Monster, _desc.Effect, _desc.Duration);
}

void SelfHealAction::Describe(Fields<SelfHealAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, HealPercent, HealDelay, Effect, ImageEffect, EffectDelay);
}

void SelfHealActionBehaviour::OnExecute() {
    _healTimer.Start(_desc.HealDelay);
    _effectTimer.Start(_desc.EffectDelay);
}

void SelfHealActionBehaviour::OnUpdate() {
    if (_healTimer.TakeIfDue()) Monster.HealByPercent(_desc.HealPercent);
    if (_effectTimer.TakeIfDue()) ShowEffects();
}

// The picture is offset by the way from the boss's position to its top, and drawn at half the
// effect scale: 3 becomes 1.5.
void SelfHealActionBehaviour::ShowEffects() {
    const float scale = Monster.Descriptor->GetEffectScale();
    MonsterEffects::SpawnAt(_desc.Effect, Transform, {}, scale);
    if (_desc.ImageEffect.empty()) return;
    Controller().OnShowImageEffect(_desc.ImageEffect, Transform,
                                   Vector2(Monster.TopPosition() - Monster.Position()),
                                   kHealImageScale * scale);
}

} // namespace halvek
