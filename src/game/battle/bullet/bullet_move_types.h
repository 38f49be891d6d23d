#pragma once

#include "engine/tween/value_tween.h"
#include "game/battle/bullet/bullet_base.h"

namespace halvek {

class BulletHitTypeBase;
class TargetTracker;

/// Decides where a bullet is at each fixed step, and when its flight ends.
class BulletMoveTypeBase : public Component {
public:
    static void Describe(Fields<BulletMoveTypeBase>& fields);
    static Ref<Targetable> FindTarget(const Ref<TargetTracker>& tracker);

    bool isLookTargetOnFire() const { return static_cast<bool>(m_fireTargetTracker); }

    /// Turns the bullet to the first target of its fire tracker.
    virtual void OnInit();
    /// Lets the hit type strike, then ends the bullet.
    void ProcessExplosion();

protected:
    void OnCreate() override;

    /// Moves the bullet and its box.
    void MoveTo(const Vector3& position);

    Ref<halvek::BulletBase> BulletBase;
    Ref<BulletHitTypeBase> HitTypeBase;

private:
    Ref<TargetTracker> m_fireTargetTracker;
};

/// Covers `Range` along its heading, at a pace shaped by `Ease`, and explodes there.
class StraightBulletMoveType : public BulletMoveTypeBase, public PoolListener {
public:
    static void Describe(Fields<StraightBulletMoveType>& fields);

    void OnSpawned() override;

    float Range = 0.0f;
    EaseType Ease = EaseType::Linear;

private:
    void FixedUpdate() override;

    /// The distance covered, over a time from 0 to 1.
    ValueTween _tween;
};

/// Homes in on a target ahead of it, as fast as it can turn, until its time is up.
class TrackingBulletMoveType : public BulletMoveTypeBase, public PoolListener {
public:
    using TargetChecker = EventEx::Check<bool, Ref<Targetable>>;

    static void Describe(Fields<TrackingBulletMoveType>& fields);

    void OnInit() override;
    void OnSpawned() override { m_target = {}; }

    /// A checker answers whether a target may be tracked.
    void AddTargetChecker(const TargetChecker& checker) { m_funcTargetableChecker.Add(checker); }
    void DelTargetChecker(const TargetChecker& checker) { m_funcTargetableChecker.Delete(checker); }
    void UpdateTargetNow();

protected:
    void OnCreate() override;

private:
    void FixedUpdate() override;

    void UpdateTarget();
    void UpdatePosition();
    bool MayTrack(const Ref<Targetable>& candidate) const;

    float m_fTrackInterval = 0.5f;
    /// How far off its heading a new target may be, in degrees.
    float m_fTrackAngle = 45.0f;
    /// Degrees a second.
    float m_fTurningSpeed = 2.0f;
    float m_fLifeTime = 5.0f;

    Ref<TargetTracker> m_tracker;
    Ref<Targetable> m_target;
    ActiveTimer m_trackTimer{TimerUpdateType::FixedUpdate};
    EventEx::TypeCheck<bool, Ref<Targetable>> m_funcTargetableChecker;
};

/// Pursues the property's `SingleTarget` without fail, and explodes when that is gone.
class GuidedBulletMoveType : public BulletMoveTypeBase {
public:
    static void Describe(Fields<GuidedBulletMoveType>& fields);

    /// It then stays where it is instead.
    bool DontDestroyWhenLoseTarget = false;

private:
    void FixedUpdate() override;
};

} // namespace halvek
