#pragma once

#include "game/battle/bullet/bullet_base.h"

namespace halvek {

class BulletHitTypeBase;

/// Lets a bullet be shot down. It has a share of the hit points that its shooter gave it.
class BulletTargetableType : public Component, public PoolListener {
public:
    static void Describe(Fields<BulletTargetableType>& fields);

    const Ref<halvek::Targetable>& Targetable() const { return _targetable; }

    void OnInit();
    void OnSpawned() override { _hp = MaxHp; }
    void OnDespawned() override;

    float MaxHp = 0.0f;
    bool ShowHpBar = true;
    Vector2 HpBarScale{1.0f};
    Vector2 HpBarOffset{};
    std::string DestroySound;

protected:
    void OnCreate() override;

private:
    void OnDamaged(Ref<Object> source, const HitInfo& info);
    Routine ProcessDamaged(float damage);
    float GetHpRate() const;

    float m_fHpRate = 0.05f;

    Ref<BulletBase> _bullet;
    Ref<halvek::Targetable> _targetable;
    float _hp = 0.0f;
};

/// Releases a set of sub-bullets: when the bullet ends, at each hit, or at an interval. Only a character's
/// bullet can have them.
class NewSpawnBulletType : public Component, public PoolListener {
public:
    enum class SPAWN_TYPE { ON_DESPAWN, ON_HIT, ON_TIME };

    static void Describe(Fields<NewSpawnBulletType>& fields);

    SPAWN_TYPE spawnType() const { return m_eSpawnType; }

    void OnInit();
    void OnDespawned() override;
    /// The sub-bullets get `target` as their `SingleTarget`.
    void SpawnBullets(Ref<Targetable> target);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FixedUpdate() override;

    void OnHit(Ref<Targetable> target) { SpawnBullets(target); }
    void UpdateTimeSpawn();

    SPAWN_TYPE m_eSpawnType = SPAWN_TYPE::ON_DESPAWN;
    float m_fSpawnTime = 0.0f;
    std::vector<BulletSpawn> m_SpawnBullets;

    Ref<BulletBase> _bullet;
    Ref<BulletHitTypeBase> _hitType;
    /// Unset outside a flight.
    std::optional<double> _nextSpawnTime;
};
HALVEK_ENUM(NewSpawnBulletType::SPAWN_TYPE, ON_DESPAWN, ON_HIT, ON_TIME);

/// Explodes the bullet after a time.
class TimeBombBulletType : public Component, public PoolListener {
public:
    static void Describe(Fields<TimeBombBulletType>& fields);

    void OnSpawned() override { StartRoutine(ProcessExplosion()); }

    float RemainTime = 0.0f;

private:
    Routine ProcessExplosion();
};

} // namespace halvek
