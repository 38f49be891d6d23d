/*
 * Finds what a bullet touches and decides what the contact does: strike one target, strike a
 * circle, pass through, or release further bullets. `ProcessCollision` queries the bullet's box
 * and hands each new target to the virtual `OnHit`, which deals the damage through `BulletBase`
 * and, except while penetrating, despawns the bullet. `Explode` takes the same path but may call
 * `OnHit` with a null target, so every override has to cope with one.
 */
#include "game/battle/bullet/bullet_hit_types.h"

#include <algorithm>

#include "game/battle/bullet/bullet_move_types.h"
#include "game/battle/targetable.h"

namespace halvek {

void BulletHitTypeBase::OnCreate() {
    BulletBase = GetComponent<halvek::BulletBase>();
}

void BulletHitTypeBase::ProcessCollision() {
    const halvek::BulletBase& bullet = *BulletBase;
    if (!CollisionInstanceExtensions::IsInitAndEnable(bullet.Collision())) return;
    const HeldResults touched(CollisionManager::QueryByBox(
        bullet.Property().TargetLayers, bullet.Collision()->Bounds(), CollisionManager::kAll));
    for (const CollisionInfo& info : touched) {
        // `OnHit` may despawn the bullet, so this is asked again before each target. A
        // single-target bullet that touches three enemies strikes only the first valid one.
        if (!bullet.isInFlight()) return;
        // The history first, as a target struck already is often still touched, and its object need not be
        // read.
        if (std::ranges::count(_historySet, info.Targetable.lifetime()) > 0 ||
            !CollisionPredicate::TargetablePredicate(info))
            continue;
        // Entered before `OnHit`, so that the target already counts as struck while the hit is
        // handled.
        _historySet.push_back(info.Targetable.lifetime());
        OnHit(info.Targetable);
    }
}

void BulletHitTypeBase::RemoveHistory(const Ref<Targetable>& target) {
    std::erase(_historySet, target.lifetime());
}

// Targets in contact are struck first. Only a bullet that survives this gets the null hit, so one
// that ended on a target does not go off twice. The last call ends a bullet without a hit type, or
// one whose `OnHit` left it flying.
void BulletHitTypeBase::Explode(halvek::BulletBase& bullet, const Ref<BulletHitTypeBase>& hitType) {
    if (hitType) {
        hitType->ProcessCollision();
        if (bullet.isInFlight()) hitType->OnHit({});
    }
    bullet.Despawn(true);
}

// The circle lies on the x-z plane around the bullet. It ignores the history, and the property's
// `DamageLayers`, if set, replace the layers that the bullet collides with.
void BulletHitTypeBase::HitAllWithin(float radius) {
    const BulletProperty& property = BulletBase->Property();
    const CollisionLayers& layers = property.DamageLayers ? *property.DamageLayers : property.TargetLayers;
    const Vector3 at = transform().position();
    const HeldResults caught(CollisionManager::QueryByCircle(
        layers, at.x, at.z, radius, CollisionManager::kAll, CollisionPredicate::TargetablePredicate));
    for (const CollisionInfo& info : caught) BulletBase->HitTarget(info.Targetable);
}

// The child gets the plain `AttackDamage`, without the parent's `DamageRate`. A parent with 100
// and a rate of 0.5 has a `FinalDamage` of 50 but passes on 100.
void BulletHitTypeBase::SpawnChild(const Ref<Object>& prefab, const Quaternion& rotation,
                                   const BulletProperty& property) {
    const halvek::BulletBase& parent = *BulletBase;
    halvek::BulletBase::Spawn(parent.Controller(), prefab, transform().position(), rotation, property,
                              parent.AttackDamage, parent.HitPoint);
}

void SingleTargetBulletHitType::OnHit(Ref<Targetable> target) {
    BulletHitTypeBase::OnHit(target);
    if (target) {
        BulletBase->HitTarget(target);
        BulletBase->OnHitEvent(true);
    }
    BulletBase->Despawn(true);
}

void RangeTargetBulletHitType::Describe(Fields<RangeTargetBulletHitType>& fields) {
    HALVEK_FIELDS(fields, AttackRadius);
}

void RangeTargetBulletHitType::OnHit(Ref<Targetable> target) {
    BulletHitTypeBase::OnHit(target);
    // The touched target gets no hit of its own, only the one from the circle, so it is not struck
    // twice. With a null target the blast is the same.
    HitAllWithin(AttackRadius);
    BulletBase->OnHitEvent(true);
    BulletBase->Despawn(true);
}

void PenetrationBulletHitType::Describe(Fields<PenetrationBulletHitType>& fields) {
    HALVEK_FIELDS(fields, m_iPenetrationCount, m_fHitAgainCooltime, m_moveType, IgnoreImmune);
}

void PenetrationBulletHitType::OnCreate() {
    BulletHitTypeBase::OnCreate();
    if (!m_moveType) m_moveType = GetComponent<TrackingBulletMoveType>();
    // The tracking move type asks `IsTargetable` too, so it can pass over targets that are still
    // cooling down.
    if (m_moveType) m_moveType->AddTargetChecker({this, &PenetrationBulletHitType::IsTargetable});
}

void PenetrationBulletHitType::OnDestroy() {
    if (m_moveType) m_moveType->DelTargetChecker({this, &PenetrationBulletHitType::IsTargetable});
}

void PenetrationBulletHitType::OnSpawned() {
    BulletHitTypeBase::OnSpawned();
    m_dicHitRecord.clear();
    m_iHitCount = 0;
}

void PenetrationBulletHitType::FixedUpdate() {
    UpdateTargetable();
    ProcessCollision();
}

bool PenetrationBulletHitType::IsTargetable(Ref<Targetable> target) const {
    return std::ranges::none_of(m_dicHitRecord, [&](const HitRecord& record) {
        return record.target == target && record.coolTime.Active();
    });
}

void PenetrationBulletHitType::UpdateTargetable() {
    // All wait equally long, so the oldest is always the first to be over.
    while (!m_dicHitRecord.empty() && !m_dicHitRecord.front().coolTime.Active()) {
        // The history blocks a second hit until the target is taken out here. This must come
        // before the erase, which destroys the record that holds the reference. As it runs ahead
        // of `ProcessCollision`, a target still touched can be struck again in the same step.
        RemoveHistory(m_dicHitRecord.front().target);
        m_dicHitRecord.erase(m_dicHitRecord.begin());
    }
}

void PenetrationBulletHitType::OnHit(Ref<Targetable> target) {
    BulletHitTypeBase::OnHit(target);
    // A null target does nothing here; `Explode` then despawns the bullet itself.
    if (!target || !IsTargetable(target)) return;

    HitInfo info = BulletBase->GetHitInfo(target);
    const Ref<PenetrationResistance> resistance =
        IgnoreImmune ? nullptr : target->GetComponent<PenetrationResistance>();
    const bool resisted = resistance && resistance->Enabled;
    if (resisted) info.Damage *= resistance->TakenDamageRate;

    // A resisting target stops the bullet at once and does not raise the count: 100 damage at a
    // `TakenDamageRate` of 0.3 deals 30 and the flight ends. Otherwise a count of 3 passes through
    // two hits and stops at the third, while 1 or less stops at the first.
    const bool stops = resisted || ++m_iHitCount >= m_iPenetrationCount;
    if (!stops) {
        // The record has to exist before `UpdateTargetNow`, or `IsTargetable` would still accept
        // the target just struck.
        m_dicHitRecord.push_back({target, ActiveTimer(TimerUpdateType::FixedUpdate, m_fHitAgainCooltime)});
        if (m_moveType) m_moveType->UpdateTargetNow();
    }
    BulletBase->HitTarget(target, info);
    BulletBase->OnHitEvent(stops);
    if (stops) {
        BulletBase->OnCrashEvent();
        BulletBase->Despawn(true);
    }
}

void FragmentBulletHitType::Describe(Fields<FragmentBulletHitType>& fields) {
    HALVEK_FIELDS(fields, ExplosionRadius, Bullet, FragmentAngle);
}

void FragmentBulletHitType::OnHit(Ref<Targetable> target) {
    BulletHitTypeBase::OnHit(target);
    HitAllWithin(ExplosionRadius);
    const BulletProperty property = BulletBase->Property().Copy();
    // The angles are headings in themselves and are not added to the bullet's rotation: 0, 90 and
    // 180 give the same three directions however it flew.
    for (const float heading : FragmentAngle) SpawnChild(Bullet, Euler(0.0f, heading, 0.0f), property);
    BulletBase->OnHitEvent(true);
    BulletBase->Despawn(true);
}

void SpawnBulletHitType::Describe(Fields<SpawnBulletHitType>& fields) {
    HALVEK_FIELDS(fields, Bullet);
}

void SpawnBulletHitType::OnHit(Ref<Targetable> target) {
    BulletHitTypeBase::OnHit(target);
    if (target) {
        BulletBase->HitTarget(target);
        BulletBase->OnHitEvent(true);
    }
    BulletProperty property = BulletBase->Property().Copy();
    // The child is bound to the struck target, or to none after an explosion in the open. It is
    // spawned before the despawn, while the bullet still has its place and rotation.
    property.SingleTarget = target;
    SpawnChild(Bullet, transform().rotation(), property);
    BulletBase->Despawn(true);
}

} // namespace halvek
