/*
 * Gives a projectile optional behaviour: hit points that let it be shot down, sub-bullets, and a
 * timed explosion. Each part works through the `BulletBase` on its own object. The first two set
 * up a flight in `OnInit`, because they read what the shooter gave the bullet, while the bomb's
 * clock already starts at the spawn. Objects are pooled, so what belongs to one flight has to be
 * set again for the next.
 */
#include "game/battle/bullet/bullet_extras.h"

#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_hit_types.h"
#include "game/battle/game_controller.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/stage/feedback/game_hp_bar.h"

namespace halvek {
namespace {

/// An interval written as a whole number of steps must not come a step late through rounding.
constexpr double kSpawnTimeSlack = 1e-4;

} // namespace

void BulletTargetableType::Describe(Fields<BulletTargetableType>& fields) {
    HALVEK_FIELDS(fields, m_fHpRate, MaxHp, ShowHpBar, HpBarScale, HpBarOffset, DestroySound);
    HALVEK_ACTIONS(fields, OnInit);
}

void BulletTargetableType::OnCreate() {
    _bullet = GetComponent<BulletBase>();
    _targetable = object().GetOrAddComponent<halvek::Targetable>();
    _targetable->OnHitEvent.Add({this, &BulletTargetableType::OnDamaged});
}

void BulletTargetableType::OnInit() {
    _targetable->CollisionSize = _bullet->GetCurrentCollisionSize();
    // With `HitPoint` 1000 and the default rate of 0.05 the bullet gets 50 hit points.
    MaxHp = _hp = _bullet->HitPoint * m_fHpRate;
}

void BulletTargetableType::OnDespawned() {
    if (_bullet->Controller()) _bullet->Controller()->OnHideHpBar(transform());
}

float BulletTargetableType::GetHpRate() const {
    return _hp > 0.0f ? _hp / MaxHp : 0.0f;
}

void BulletTargetableType::OnDamaged(Ref<Object>, const HitInfo& info) {
    if (!_bullet->isInFlight()) return;
    StartRoutine(ProcessDamaged(info.Damage));
    if (!ShowHpBar) return;
    const ActiveTimer shown(TimerUpdateType::Update, G::GameSettings().MonsterHpShowDuration);
    _bullet->Controller()->OnShowHpBar(transform(), {this, &BulletTargetableType::GetHpRate},
                                       GameHpBar::DefaultColor, shown, HpBarScale, HpBarOffset);
}

// Damage lands one fixed step after the hit, and each hit runs its own routine. With 10 hit points
// and three hits of 6 the value goes 10, 4, -2; the second hit ends the bullet and the third
// leaves at the check, so the crash plays once.
Routine BulletTargetableType::ProcessDamaged(float damage) {
    co_yield NextFixedStep;
    if (_hp <= 0.0f) co_return;
    _hp -= damage;
    if (_hp > 0.0f) co_return;
    if (!DestroySound.empty()) SoundManager::ReqPlayEffectGroup(DestroySound);
    _bullet->OnCrashEvent();
    _bullet->Despawn(true);
}

void NewSpawnBulletType::Describe(Fields<NewSpawnBulletType>& fields) {
    HALVEK_FIELDS(fields, m_eSpawnType, m_fSpawnTime, m_SpawnBullets);
    HALVEK_ACTIONS(fields, OnInit);
}

void NewSpawnBulletType::OnCreate() {
    _bullet = GetComponent<BulletBase>();
    if (m_eSpawnType == SPAWN_TYPE::ON_HIT) _hitType = GetComponent<BulletHitTypeBase>();
    if (_hitType) _hitType->onHit.Add({this, &NewSpawnBulletType::OnHit});
}

void NewSpawnBulletType::OnDestroy() {
    if (_hitType) _hitType->onHit.Delete({this, &NewSpawnBulletType::OnHit});
}

void NewSpawnBulletType::OnInit() {
    // A bullet that was sent back during its initialisation gets no time, which later tells
    // `OnDespawned` that it never flew.
    if (_bullet->isInFlight()) _nextSpawnTime = Time::fixedTime() + m_fSpawnTime;
}

void NewSpawnBulletType::OnDespawned() {
    // The exchange clears the time for every spawn type, so that a pooled bullet does not carry it
    // into its next use.
    const bool hasFlown = std::exchange(_nextSpawnTime, std::nullopt).has_value();
    if (hasFlown && m_eSpawnType == SPAWN_TYPE::ON_DESPAWN) SpawnBullets({});
}

void NewSpawnBulletType::FixedUpdate() {
    if (m_eSpawnType == SPAWN_TYPE::ON_TIME) UpdateTimeSpawn();
}

void NewSpawnBulletType::UpdateTimeSpawn() {
    // If a release is due at 10.5 and the clock reads 10.49995, the slack lifts it to 10.50005 and
    // the release happens now. The next time counts from the due time, not from the clock, so
    // small delays do not add up.
    if (!_nextSpawnTime || Time::fixedTime() + kSpawnTimeSlack < *_nextSpawnTime) return;
    *_nextSpawnTime += m_fSpawnTime;
    SpawnBullets({});
}

void NewSpawnBulletType::SpawnBullets(Ref<Targetable> target) {
    // The target is set on a copy, as the bullet's own property must keep its `SingleTarget`.
    BulletProperty property = _bullet->Property().Copy();
    property.SingleTarget = target;
    for (const BulletSpawn& spawn : m_SpawnBullets)
        spawn.Spawn(property, transform().position(), transform().rotation());
}

void TimeBombBulletType::Describe(Fields<TimeBombBulletType>& fields) {
    HALVEK_FIELDS(fields, RemainTime);
}

Routine TimeBombBulletType::ProcessExplosion() {
    // It starts before the bullet is initialised, so it must wait at least a step.
    co_yield RemainTime > 0.0f ? WaitFixedSeconds(RemainTime) : NextFixedStep;
    BulletHitTypeBase::Explode(*GetComponent<BulletBase>(), GetComponent<BulletHitTypeBase>());
}

} // namespace halvek
