/*
 * Winds up in a red glow, may rush at the target, runs the inner behaviour several times and goes
 * back. ProcessAction picks the target and ends with the cool-down and the calming;
 * ProcessChargeAction does the steps between and stops early when the monster cannot act.
 */
#include "game/monster/behaviour/charge_rush_behaviour.h"

#include "game/monster/monster_animator.h"
#include "game/monster/monster_runtimes.h"

namespace halvek {
namespace {

constexpr Color kRageTint{1.0f, 0.0f, 0.0f, 0.5f};

} // namespace

void ChargeRushBehaviour::Describe(Fields<ChargeRushBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Range, Targets, CoolDown, ChargeDuration, RushMove, RushOffset, RushInDuration,
                  RushOutDuration, ActionCount, ActionDelay, Behaviour);
}

ChargeRushAiBehaviour::ChargeRushAiBehaviour(GameMonster& monster, const ChargeRushBehaviour& desc)
    : MonsterAiBehaviour(monster),
      _desc(desc),
      _targetTracker(AttackReach::AddBoxAhead(Go, desc.Targets, desc.Range)),
      _aiBehaviour(MonsterRuntimes::CreateAiBehaviour(monster, desc.Behaviour.get())),
      _target(monster.GetComponent<Targetable>()) {}

void ChargeRushAiBehaviour::OnSpawned() {
    _isActionRange = false;
    _coolDownTimer.Stop();
}

Routine ChargeRushAiBehaviour::ProcessAction() {
    const TargetTracker::TargetList targets = _targetTracker->Targets();
    if (targets.empty() || _coolDownTimer.Active()) {
        _isActionRange = false;
        co_return;
    }
    co_yield ProcessChargeAction(targets.front());
    _coolDownTimer.Start(_desc.CoolDown);
    // Needed for a charge that broke off before its own CalmDown; after a full one it only repeats
    // it.
    CalmDown();
}

Routine ChargeRushAiBehaviour::ProcessChargeAction(Ref<Targetable> target) {
    // Measured once, before the wind-up. A gap of 4 gives a rush of -4 and a withdrawal of 4,
    // however the target moves meanwhile.
    const float gap = AttackReach::GapTo(*_target, *target, _desc.RushOffset);
    Animator.PlayAnimation("Charge", true);
    Monster.GetCondition(MonsterCondition::Rage).SetForceActive(true);
    // The same red at alpha 0, so that only its strength rises, up to 0.5 over ChargeDuration.
    Animator.SetColor(kRageTint.WithAlpha(0.0f));
    Animator.SetColorTransition(kRageTint, _desc.ChargeDuration, 0.0f);
    co_yield Monster.WaitWhileCanAction(_desc.ChargeDuration);
    // One that has been killed meanwhile is playing its death.
    if (!Monster.IsDown()) Animator.StopAnimation();
    if (!Monster.CanAction()) co_return;

    if (_desc.RushMove) co_yield ProcessRush(-gap, _desc.RushInDuration);
    // Without an inner behaviour the loop is skipped and the monster only rushes in and out. The
    // delay also follows the last action: 3 full actions mean 3 delays.
    for (int i = 0; _aiBehaviour && i < _desc.ActionCount && Monster.CanAction(); ++i) {
        co_yield _aiBehaviour->ProcessAction();
        if (Monster.CanAction()) co_yield WaitFixedSeconds(_desc.ActionDelay);
    }
    if (!Monster.CanAction()) co_return;

    CalmDown();
    if (_desc.RushMove) co_yield ProcessRush(gap, _desc.RushOutDuration);
}

void ChargeRushAiBehaviour::CalmDown() {
    Monster.GetCondition(MonsterCondition::Rage).SetForceActive(false);
    // The colour of a monster that is down is left alone, as its death is playing.
    if (!Monster.IsDown()) Animator.SetColor(Color::Clear());
}

} // namespace halvek
