/*
 * Moves lobbed bullets. Each kind's OnInit picks a distance and starts the shared ProcessMove
 * coroutine, which moves the bullet on fixed steps, lands it and sets off the explosion; a kind
 * that needs a target despawns the bullet when there is none. Subclasses shape the flight through
 * OnTakeOff, OnFlightStep and OnLand.
 */
#include "game/battle/bullet/bullet_arc_move_types.h"

#include "engine/math/random.h"
#include "game/battle/targetable.h"

namespace halvek {
namespace {

/// From 0 up to 1 and down again, slowest at the top.
float ArcHeight(float progress) {
    const float fromTop = std::abs(1.0f - 2.0f * progress);
    // The cube keeps the bullet near the top for longer than a parabola would: a quarter of the
    // way gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    return 1.0f - fromTop * fromTop * fromTop;
}

} // namespace

void ArcBulletMoveTypeBase::Describe(Fields<ArcBulletMoveTypeBase>& fields) {
    fields.Base<BulletMoveTypeBase>();
    HALVEK_FIELDS(fields, UpRange);
}

float ArcBulletMoveTypeBase::FlightTime(float distance) const {
    // A time of 0 makes ProcessMove skip its loop, and with it the division by the duration, so
    // the bullet lands where it is.
    return distance > 0.0f && BulletBase->Speed > 0.0f ? distance / BulletBase->Speed : 0.0f;
}

Routine ArcBulletMoveTypeBase::ProcessMove(float distance) {
    const Vector3 start = transform().position();
    const Vector3 way = transform().forward() * distance;
    const float duration = FlightTime(distance);
    const ActiveTimer clock(TimerUpdateType::FixedUpdate, duration);

    OnTakeOff();
    while (duration > 0.0f && clock.ElapsedTime() <= duration) {
        const float progress = clock.ElapsedTime() / duration;
        const float height = UpRange * ArcHeight(progress) + OnFlightStep(clock.ElapsedTime(), duration);
        MoveTo(start + way * progress + kUp * height);
        co_yield NextFixedStep;
    }
    // Landing comes before the explosion, so that the collision or layers changed at take-off are
    // restored when it runs.
    OnLand();
    ProcessExplosion();
}

void ArcBulletMoveTypeBase::OnTakeOff() {
    BulletBase->Collision()->SetEnable(false);
}

void ArcBulletMoveTypeBase::OnLand() {
    BulletBase->Collision()->SetEnable(true);
}

void TargetCurvedBulletMoveType::OnInit() {
    BulletMoveTypeBase::OnInit();
    const std::optional<Vector3> target = BulletBase->Property().TargetPosition;
    if (!target) return BulletBase->Despawn(true);
    StartRoutine(ProcessMove(Distance(*target, transform().position())));
}

void FixedDistCurvedBulletMoveType::Describe(Fields<FixedDistCurvedBulletMoveType>& fields) {
    fields.Base<ArcBulletMoveTypeBase>();
    HALVEK_FIELDS(fields, ForwardRangeMin, ForwardRangeMax);
}

void FixedDistCurvedBulletMoveType::OnInit() {
    BulletMoveTypeBase::OnInit();
    StartRoutine(ProcessMove(Random::Range(ForwardRangeMin, ForwardRangeMax)));
}

void CurvedBulletMoveType::Describe(Fields<CurvedBulletMoveType>& fields) {
    fields.Base<ArcBulletMoveTypeBase>();
    HALVEK_FIELDS(fields, AreaEffect, AreaScale, AreaTimeBeforeHit);
}

void CurvedBulletMoveType::OnInit() {
    BulletMoveTypeBase::OnInit();
    const Ref<Targetable> target = BulletBase->Property().SingleTarget;
    if (!target) return BulletBase->Despawn(true);

    const Vector3 from = transform().position();
    const Vector3 heading = transform().forward();
    const Vector3 goal = target->transform().position();
    // The length along the heading at which the target's depth is reached: from z 2 to z 10 with a
    // heading z of 0.8 it is 8 / 0.8 = 10. A sideways heading, or one away from the target, falls
    // back to the plain distance.
    const float toDepth = std::abs(heading.z) > kTinyLength ? (goal.z - from.z) / heading.z : 0.0f;
    const bool crosses = toDepth > 0.0f;
    const float distance = crosses ? toDepth : Distance(goal, from);
    if (AreaEffect) {
        _areaTimer.emplace(TimerUpdateType::FixedUpdate, FlightTime(distance) - AreaTimeBeforeHit);
        // For a level heading, taking off the starting height puts the mark on the ground at
        // height 0, below the end of the path.
        _areaPosition = crosses ? from + heading * distance - kUp * from.y : goal;
    }
    StartRoutine(ProcessMove(distance));
}

void CurvedBulletMoveType::OnTakeOff() {
    CollisionLayers& layers = BulletBase->Property().TargetLayers;
    _landingLayers = layers;
    // Only the flight ignores the core; OnLand puts the saved layers back.
    std::erase(layers, CollisionLayer::Core);
    _startHeight = transform().position().y;
    _heightCorrection = 0.0f;
}

// The correction adds up over the second half. From a height of 3, with a flight of 1 second and
// steps of 0.02, each step takes off 0.12, and about 25 steps bring it to -3.
float CurvedBulletMoveType::OnFlightStep(float elapsed, float duration) {
    if (_areaTimer && !_areaTimer->Active()) ShowArea();
    // The second half of the flight also loses the height that it was fired from.
    if (elapsed >= duration * 0.5f)
        _heightCorrection -= 2.0f * _startHeight * Time::fixedDeltaTime() / duration;
    return _heightCorrection;
}

void CurvedBulletMoveType::OnLand() {
    BulletBase->Property().TargetLayers = _landingLayers;
}

void CurvedBulletMoveType::ShowArea() {
    _areaTimer.reset();
    _areaEffect = ParticleUtil::Spawn(ParticleCategory::Bullet, AreaEffect, _areaPosition, {},
                                      RenderLayer::Near, false);
    ParticleUtil::SetSizeScale(_areaEffect, AreaEffect, AreaScale);
}

void CurvedBulletMoveType::OnDespawned() {
    // The object returns to a pool, so neither the mark nor a timer still waiting may reach its
    // next flight.
    ParticleUtil::Despawn(std::exchange(_areaEffect, {}));
    _areaTimer.reset();
}

} // namespace halvek
