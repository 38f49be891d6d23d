/*
 * Carries bullets forward once per fixed step and ends their flight. Each move type works out a
 * new position and hands it to `MoveTo`; the straight and guided ones finish through
 * `ProcessExplosion`, while the tracking one gives the bullet a lifetime. `OnCreate` has to come
 * first, since the steps use the bullet it looks up without testing it.
 */
#include "game/battle/bullet/bullet_move_types.h"

#include "game/battle/bullet/bullet_hit_types.h"
#include "game/battle/target_tracker.h"

namespace halvek {

void BulletMoveTypeBase::Describe(Fields<BulletMoveTypeBase>& fields) {
    HALVEK_FIELDS(fields, m_fireTargetTracker);
    HALVEK_ACTIONS(fields, OnInit);
}

void BulletMoveTypeBase::OnCreate() {
    BulletBase = GetComponent<halvek::BulletBase>();
    HitTypeBase = GetComponent<BulletHitTypeBase>();
}

Ref<Targetable> BulletMoveTypeBase::FindTarget(const Ref<TargetTracker>& tracker) {
    return tracker ? tracker->FirstTarget() : nullptr;
}

void BulletMoveTypeBase::OnInit() {
    if (const Ref<Targetable> target = FindTarget(m_fireTargetTracker)) {
        const Vector3 at = target->transform().position();
        // The point looked at lies at height 0, so the target's own height has no part in the
        // heading.
        transform().LookAt({at.x, 0.0f, at.z});
    }
}

void BulletMoveTypeBase::ProcessExplosion() {
    BulletHitTypeBase::Explode(*BulletBase, HitTypeBase);
}

void BulletMoveTypeBase::MoveTo(const Vector3& position) {
    transform().SetPosition(position);
    // The collision box is given its position separately; without this it would stay behind while
    // the bullet moves.
    CollisionManager::SetPosition(BulletBase->Collision(), position);
}

void StraightBulletMoveType::Describe(Fields<StraightBulletMoveType>& fields) {
    fields.Base<BulletMoveTypeBase>();
    HALVEK_FIELDS(fields, Range, Ease);
}

void StraightBulletMoveType::OnSpawned() {
    _tween = Range > 0.0f ? ValueTween(0.0f, Range, 1.0f, Ease) : ValueTween();
}

void StraightBulletMoveType::FixedUpdate() {
    // Tested before the advance, so a bullet covers its last stretch in one step and explodes in
    // the next.
    if (_tween.IsComplete()) return ProcessExplosion();
    // The tween's time runs from 0 to 1. At speed 10, `Range` 20 and a step of 0.02 s it advances
    // by 0.01, which a linear ease turns into 0.2 units.
    const float distance = _tween.Advance(Time::fixedDeltaTime() * BulletBase->CurrentSpeed() / Range);
    // Its world scale would be worked out afresh after each move, and is not needed.
    const Transform& placement = transform();
    const Vector3 position = placement.position();
    MoveTo(position + placement.rotation() * kForward * distance);
}

void TrackingBulletMoveType::Describe(Fields<TrackingBulletMoveType>& fields) {
    fields.Base<BulletMoveTypeBase>();
    HALVEK_FIELDS(fields, m_fTrackInterval, m_fTrackAngle, m_fTurningSpeed, m_fLifeTime);
}

void TrackingBulletMoveType::OnCreate() {
    BulletMoveTypeBase::OnCreate();
    m_tracker = object().GetOrAddComponent<TargetTracker>();
}

void TrackingBulletMoveType::OnInit() {
    BulletMoveTypeBase::OnInit();
    BulletBase->SetLifeTime(m_fLifeTime);
    UpdateTargetNow();
}

void TrackingBulletMoveType::FixedUpdate() {
    UpdateTarget();
    UpdatePosition();
}

void TrackingBulletMoveType::UpdateTargetNow() {
    m_trackTimer.Stop();
    UpdateTarget();
}

void TrackingBulletMoveType::UpdateTarget() {
    // Without a target the search runs at every step, with one only after the interval. The first
    // candidate in the tracker's order that passes wins; if none does, the target is cleared.
    if (m_target && m_trackTimer.Active()) return;
    m_trackTimer.Start(m_fTrackInterval);
    const TargetTracker::TargetList candidates = m_tracker->Targets();
    const auto first =
        std::ranges::find_if(candidates, [this](const auto& candidate) { return MayTrack(candidate); });
    m_target = first == candidates.end() ? nullptr : *first;
}

bool TrackingBulletMoveType::MayTrack(const Ref<Targetable>& candidate) const {
    if (!m_funcTargetableChecker.isEmpty() && !m_funcTargetableChecker.Call(candidate)) return false;
    return Angle(transform().forward(), candidate->transform().position() - transform().position()) <=
           m_fTrackAngle;
}

void TrackingBulletMoveType::UpdatePosition() {
    Transform& tf = transform();
    Vector3 step = tf.forward() * (Time::fixedDeltaTime() * BulletBase->CurrentSpeed());
    if (m_target && m_target->object().activeSelf()) {
        const float bearing =
            SignedAngle(tf.forward(), m_target->transform().position() - tf.position(), kUp);
        // Turns by the bearing, but no further than this step allows: at 2 degrees a second and
        // 0.02 s that is 0.04 degrees, so a bearing of 0.03 is met exactly.
        const Quaternion turn =
            AngleAxis(MoveTowards(0.0f, bearing, m_fTurningSpeed * Time::fixedDeltaTime()), kUp);
        step = turn * step;
        // Normalized, as rounding errors would otherwise build up over many turns.
        tf.SetRotation(glm::normalize(tf.rotation() * turn));
    }
    MoveTo(tf.position() + step);
}

void GuidedBulletMoveType::Describe(Fields<GuidedBulletMoveType>& fields) {
    fields.Base<BulletMoveTypeBase>();
    HALVEK_FIELDS(fields, DontDestroyWhenLoseTarget);
}

void GuidedBulletMoveType::FixedUpdate() {
    const Ref<Targetable>& target = BulletBase->Property().SingleTarget;
    if (target && target->object().activeSelf()) {
        const float step = BulletBase->Speed * Time::fixedDeltaTime();
        // `MoveTowards` stops at the target, so a fast bullet does not overshoot it.
        MoveTo(MoveTowards(transform().position(), target->transform().position(), step));
    } else if (!DontDestroyWhenLoseTarget) {
        ProcessExplosion();
    }
}

} // namespace halvek
