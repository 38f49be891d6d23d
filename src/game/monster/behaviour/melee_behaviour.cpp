/*
 * Strikes whatever is in a box ahead of the monster, optionally narrowed to a cone. The regular
 * look-around keeps the in-range flag that lets the AI pick the attack; the action checks again,
 * waits out the swing and hits those in reach by then.
 */
#include "game/monster/behaviour/melee_behaviour.h"

namespace halvek {

void MeleeBehaviour::Describe(Fields<MeleeBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Range, Targets, AttackDamage, AttackCoolDown, AttackBackSwingTime, AngleRange,
                  HoldOnTargeting);
}

// `_range` doubles the half extents held by the tracker. It reads `_targetTracker`, so that member
// must stay declared before it.
MeleeAiBehaviour::MeleeAiBehaviour(GameMonster& monster, const MeleeBehaviour& desc)
    : MonsterAiBehaviour(monster),
      _desc(desc),
      _targetTracker(AttackReach::AddBoxAhead(Go, desc.Targets, desc.Range)),
      _range(2.0f * _targetTracker->Range) {
    if (desc.AngleRange) _targetTracker->OnPostSortEvent.Add({this, &MeleeAiBehaviour::OnPostSort});
}

void MeleeAiBehaviour::OnSpawned() {
    _isActionRange = false;
    _coolDownTimer.Stop();
}

Routine MeleeAiBehaviour::ProcessAction() {
    // The flag may date from an earlier look-around, so it is refreshed before the cool-down is
    // spent.
    if (!CheckAttackRange()) co_return;
    // Starts before the swing, so an interrupted swing costs the full cool-down too.
    _coolDownTimer.Start(_desc.AttackCoolDown * Monster.CoolDownMultiplier());
    Monster.OnAttackEvent(_range.z, _desc.AttackBackSwingTime);
    co_yield Monster.WaitWhileCanAction(_desc.AttackBackSwingTime);
    if (!Monster.CanAction()) co_return;

    HitInfo hit = Monster.MakeHit();
    hit.WeaponSoundType = Monster.Descriptor->WeaponSoundType;
    // The list is read after the wait: a target that left during the swing is missed, and one that
    // came in is hit.
    for (const Ref<Targetable>& target : _targetTracker->Targets()) target->OnHit(Go, hit);
    Monster.OnAttackedEvent();
}

TargetTracker::TargetList MeleeAiBehaviour::OnPostSort(const TargetTracker::TargetList& targets) {
    TargetTracker::TargetList inCone = targets;
    // An opening of 90 keeps targets less than 45 degrees off the facing; one at exactly 45 is
    // dropped.
    std::erase_if(inCone, [this](const Ref<Targetable>& target) {
        return Angle(target->transform().position() - Transform.position(), Transform.forward()) >=
               *_desc.AngleRange / 2.0f;
    });
    return inCone;
}

} // namespace halvek
