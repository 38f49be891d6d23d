#pragma once

#include "game/battle/bullet/bullet_move_types.h"

namespace halvek {

/// A lob along the bullet's heading, at the template's speed, that rises by `UpRange` halfway.
class ArcBulletMoveTypeBase : public BulletMoveTypeBase {
public:
    static void Describe(Fields<ArcBulletMoveTypeBase>& fields);

    float UpRange = 0.0f;

protected:
    /// Flies `distance`, lands and explodes.
    Routine ProcessMove(float distance);
    float FlightTime(float distance) const;

    /// By default the bullet touches nothing in between.
    virtual void OnTakeOff();
    virtual void OnLand();
    /// Called at each step of the flight; returns what to add to the bullet's height.
    virtual float OnFlightStep(float /*elapsed*/, float /*duration*/) { return 0.0f; }
};

/// Lobs as far as the property's `TargetPosition`.
class TargetCurvedBulletMoveType : public ArcBulletMoveTypeBase {
public:
    void OnInit() override;
};

/// Lobs a random distance between two limits.
class FixedDistCurvedBulletMoveType : public ArcBulletMoveTypeBase {
public:
    static void Describe(Fields<FixedDistCurvedBulletMoveType>& fields);

    void OnInit() override;

    float ForwardRangeMin = 0.0f;
    float ForwardRangeMax = 0.0f;
};

/// Lobs to the depth of the property's `SingleTarget` and down to the ground, marking the spot beforehand. On
/// its way it can hit anything but the tank.
class CurvedBulletMoveType : public ArcBulletMoveTypeBase, public PoolListener {
public:
    static void Describe(Fields<CurvedBulletMoveType>& fields);

    void OnInit() override;
    void OnDespawned() override;

    ParticleUtil::Effect AreaEffect;
    float AreaScale = 1.0f;
    float AreaTimeBeforeHit = 0.0f;

protected:
    void OnTakeOff() override;
    void OnLand() override;
    float OnFlightStep(float elapsed, float duration) override;

private:
    void ShowArea();

    CollisionLayers _landingLayers;
    float _startHeight = 0.0f;
    float _heightCorrection = 0.0f;
    ParticleUtil::Effect _areaEffect;
    std::optional<ActiveTimer> _areaTimer;
    Vector3 _areaPosition{};
};

} // namespace halvek
