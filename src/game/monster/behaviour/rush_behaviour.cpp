/*
 * Makes the monster ram a target in three dashes: back, forward and back again. The look-around
 * sets the in-range flag that allows the action, which picks one target and measures the gap
 * before moving. After each of the first two dashes it stops if the monster can no longer act.
 */
#include "game/monster/behaviour/rush_behaviour.h"

#include "game/monster/descriptor_values.h"

namespace halvek {
namespace {

constexpr float kRushBackUp = 10.0f;
// These times hold at an `AttackSpeed` of 1; at 2, the strike takes 0.25 seconds.
constexpr float kRushBackUpTime = 0.5f;
constexpr float kRushStrikeTime = 0.5f;
constexpr float kRushReturnTime = 1.0f;

} // namespace

void RushBehaviour::Describe(Fields<RushBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Range, Offset, Targets, AttackDamage, AttackCoolDown, AttackSpeed);
}

RushAiBehaviour::RushAiBehaviour(GameMonster& monster, const RushBehaviour& desc)
    : MonsterAiBehaviour(monster), _desc(desc), _target(monster.GetComponent<Targetable>()) {
    // `ProcessDash` divides by this.
    RequireData(desc.AttackSpeed > 0.0f, "no AttackSpeed");
    _targetTracker = AttackReach::AddBox(Go, desc.Targets, desc.Range, desc.Offset);
}

Routine RushAiBehaviour::ProcessAction() {
    const TargetTracker::TargetList targets = _targetTracker->Targets();
    if (targets.empty()) {
        // Keeps the AI from picking the rush again until the next look-around finds someone.
        _isActionRange = false;
        co_return;
    }
    const TargetTrip victim(targets.front());
    // Measured before backing up, so the strike adds the back-up speed to it.
    const float gap = AttackReach::GapTo(*_target, *victim.target());
    _coolDownTimer.Start(_desc.AttackCoolDown);
    Monster.OnAttackEvent();

    co_yield ProcessDash(kRushBackUp, kRushBackUpTime, EaseType::InCubic);
    if (!Monster.CanAction()) co_return;
    co_yield ProcessDash(-(gap + kRushBackUp), kRushStrikeTime, EaseType::Linear);
    if (!Monster.CanAction()) co_return;

    // The blow lands only if the trip to the victim still holds, but the attack counts as done
    // either way.
    if (victim.IsUnderWay()) victim.target()->OnHit(Go, Monster.MakeHit());
    Monster.OnAttackedEvent();
    co_yield ProcessDash(gap, kRushReturnTime, EaseType::Linear);
}

} // namespace halvek
