/*
 * Fires a volley at the nearest target. The constructor turns each row of bullet data into a
 * muzzle, and the look-around sets the in-range flag that, with the spawn delay and the cool-down,
 * gates the action. The action picks its victim before the cast, aims once after it, and then
 * fires the muzzles in order with their pauses.
 */
#include "game/monster/behaviour/shooter_behaviour.h"

#include "foundation/util/common_util.h"

namespace halvek {

void ShooterBehaviour::Describe(Fields<ShooterBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, BulletResource, BulletSpawns, BulletDamageMultiplier, Targets, DamageTargets, Range,
                  AttackCoolDown, AttackBackSwingTime, SpawnAttackDelay, AttackDirection, HoldOnTargeting);
}

ShooterAiBehaviour::ShooterAiBehaviour(GameMonster& monster, const ShooterBehaviour& desc)
    : MonsterAiBehaviour(monster),
      _desc(desc),
      _gun(desc.BulletResource, desc.Targets, desc.DamageTargets),
      _attackDirection(static_cast<AttackDirectionType>(desc.AttackDirection)),
      _targetTracker(AttackReach::AddBoxAhead(Go, desc.Targets, desc.Range)) {
    // The action takes the front of the list as its victim, so the order decides who is shot at.
    _targetTracker->SortingStyle = TargetTracker::SortingStyles::Nearest;
    for (const std::vector<Vector3>& spawn : desc.BulletSpawns) {
        // Rows may be short: one with only an offset and a turn fires with no pause and no
        // scatter.
        const auto part = [&](std::size_t i) { return i < spawn.size() ? spawn[i] : Vector3(); };
        _muzzles.push_back(
            {.offset = part(0), .turn = Euler(part(1)), .pauseAfter = part(2).x, .scatter = part(3)});
    }
}

void ShooterAiBehaviour::OnSpawned() {
    _isActionRange = false;
    _spawnTimer.Start(_desc.SpawnAttackDelay);
    _coolDownTimer.Stop();
}

Routine ShooterAiBehaviour::ProcessAction() {
    const TargetTracker::TargetList targets = _targetTracker->Targets();
    if (targets.empty()) {
        _isActionRange = false;
        co_return;
    }
    const TargetTrip victim(targets.front());
    // A cool-down of 2 with a multiplier of 0.5 lasts 1 second. It starts before the cast, so cast
    // and pauses count towards it.
    _coolDownTimer.Start(_desc.AttackCoolDown * Monster.CoolDownMultiplier());
    co_yield Cast(_desc.AttackBackSwingTime);
    // A victim lost during the cast calls off the volley, though the cool-down is already running.
    if (!Monster.CanAction() || !victim.IsUnderWay()) co_return;

    Aim(*victim.target());
    for (const Muzzle& muzzle : _muzzles) {
        const Ref<BulletBase> bullet = Fire(muzzle, victim.target());
        // Comparing addresses singles out the first muzzle, so the fire event is raised at most
        // once per volley.
        if (bullet && &muzzle == &_muzzles.front()) bullet->OnFireEvent();
        co_yield WaitFixedSeconds(muzzle.pauseAfter);
        // An interruption drops the remaining bullets and the attacked event.
        if (!Monster.CanAction()) co_return;
    }
    Monster.OnAttackedEvent();
}

void ShooterAiBehaviour::Aim(const Targetable& target) {
    if (_attackDirection == AttackDirectionType::Target) Transform.LookAt(target.transform().position());
    // Faces a fixed direction, wherever the target is.
    if (_attackDirection == AttackDirectionType::Forward) Transform.SetRotation(LookRotation(-kForward));
}

Ref<BulletBase> ShooterAiBehaviour::Fire(const Muzzle& muzzle, Ref<Targetable> target) {
    // Each axis is drawn separately: a scatter of 5 in x gives a turn between -5 and 5 about x.
    const Quaternion scatter = Euler(CommonUtil::RandomVector3Range(-muzzle.scatter, muzzle.scatter));
    BulletProperty property = _gun.MakeProperty(Monster);
    property.SingleTarget = target;
    // The offset is added in world axes and does not turn with the monster. The muzzle's turn and
    // the scatter do, as they are applied within its rotation.
    return _gun.Fire(Monster, Transform.position() + muzzle.offset,
                     Transform.rotation() * muzzle.turn * scatter, property);
}

} // namespace halvek
