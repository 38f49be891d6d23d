#pragma once

#include "game/battle/bullet/bullet_base.h"

namespace halvek {

class TrackingBulletMoveType;

/// Finds what a bullet touches, each target once, and decides what the touch does.
class BulletHitTypeBase : public Component, public PoolListener {
public:
    /// Raised by every `OnHit`.
    EventEx::Type<Ref<Targetable>> onHit;

    void OnSpawned() override { _historySet.clear(); }

    void ProcessCollision();
    /// An empty target means that the bullet has exploded by itself.
    virtual void OnHit(Ref<Targetable> target) { onHit.Call(target); }
    /// Lets the bullet touch that target again.
    void RemoveHistory(const Ref<Targetable>& target);

    /// Ends a bullet whose way or time has run out: its hit type, if it has one, gets a last strike.
    static void Explode(halvek::BulletBase& bullet, const Ref<BulletHitTypeBase>& hitType);

protected:
    void OnCreate() override;
    void FixedUpdate() override { ProcessCollision(); }

    void HitAllWithin(float radius);
    void SpawnChild(const Ref<Object>& prefab, const Quaternion& rotation, const BulletProperty& property);

    Ref<halvek::BulletBase> BulletBase;

private:
    std::vector<Lifetime> _historySet;
};

/// Strikes the first target and vanishes.
class SingleTargetBulletHitType : public BulletHitTypeBase {
public:
    void OnHit(Ref<Targetable> target) override;
};

/// Strikes everything around it and vanishes.
class RangeTargetBulletHitType : public BulletHitTypeBase {
public:
    static void Describe(Fields<RangeTargetBulletHitType>& fields);

    void OnHit(Ref<Targetable> target) override;

    float AttackRadius = 0.0f;
};

/// Flies on through its targets until its count is used up or one resists.
class PenetrationBulletHitType : public BulletHitTypeBase {
public:
    static void Describe(Fields<PenetrationBulletHitType>& fields);

    void OnSpawned() override;
    void OnHit(Ref<Targetable> target) override;

    /// False for a target that it has struck too lately.
    bool IsTargetable(Ref<Targetable> target) const;
    void UpdateTargetable();

    bool IgnoreImmune = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    struct HitRecord {
        Ref<Targetable> target;
        ActiveTimer coolTime;
    };

    int m_iPenetrationCount = 3;
    float m_fHitAgainCooltime = 1.0f;
    Ref<TrackingBulletMoveType> m_moveType;

    /// The targets that it may not strike again yet.
    std::vector<HitRecord> m_dicHitRecord;
    int m_iHitCount = 0;
};

/// Strikes everything around it and bursts into other bullets.
class FragmentBulletHitType : public BulletHitTypeBase {
public:
    static void Describe(Fields<FragmentBulletHitType>& fields);

    void OnHit(Ref<Targetable> target) override;

    float ExplosionRadius = 0.0f;
    Ref<Object> Bullet;
    /// Headings in the world, whatever the bullet's own.
    std::vector<float> FragmentAngle;
};

/// Strikes the first target and turns into another bullet, whose `SingleTarget` that is.
class SpawnBulletHitType : public BulletHitTypeBase {
public:
    static void Describe(Fields<SpawnBulletHitType>& fields);

    void OnHit(Ref<Targetable> target) override;

    Ref<Object> Bullet;
};

} // namespace halvek
