/*
 * Runs a pickup from its spawn in the pool until a character touches it. It is tossed up, falls
 * and drifts, or flies to a character once it has a target; each fixed step moves it and then
 * tests for a touch. Its collision starts disabled and is enabled by landing or by `SetTarget`, so
 * it cannot be taken during the first bounce unless it is called in. Objects are reused, so
 * `OnSpawned` and `OnDespawned` between them must reset whatever a use changes.
 */
#include "game/stage/pickups/item_drop.h"

#include "engine/math/random.h"
#include "engine/reflect/fields.h"
#include "engine/time/time.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/battle/collision_manager.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/battle/targetable.h"

namespace halvek {
namespace {

// A flight gathers speed, and turns ever more sharply, over this time.
constexpr float kFlightRampSeconds = 1.5f;
constexpr float kFlightBaseSpeed = 80.0f;
constexpr float kFlightGainedSpeed = 160.0f;
constexpr float kFlightSharpestTurn = 1570.7964f;

// Added to the distance of a character that cannot be touched: one at 20 counts as 520 and loses
// to a touchable one at 300, but is still chosen if there is no better.
constexpr float kUntouchablePenalty = 500.0f;
constexpr float kTossReachAcross = 55.0f;
constexpr float kLargestRoll = 45.0f;

} // namespace

void ItemDrop::Describe(Fields<ItemDrop>& fields) {
    HALVEK_FIELDS(fields, CollisionSize, ItemEffect, TakenEffect, Sound);
}

Ref<Object> ItemDrop::FindPooledPrefab(const std::string& name) {
    const Ref<SpawnPool> pool = SpawnPool::Find(SpawnPoolUtil::kInGameObject);
    return pool ? pool->GetPrefab(name) : nullptr;
}

Ref<ItemDrop> ItemDrop::SpawnFrom(GameController& controller, Ref<Object> prefab, const Vector3& pos) {
    const Ref<SpawnPool> pool = SpawnPool::Find(SpawnPoolUtil::kInGameObject);
    if (!pool || !prefab) return {};

    const Transform& placed = prefab->transform();
    // The template's own local position serves as an offset from `pos`. It must carry an
    // `ItemDrop`, and whatever runs during the pool's spawn cannot rely on this controller yet.
    const Ref<ItemDrop> drop =
        pool->Spawn(*prefab, pos + placed.localPosition(), placed.localRotation())->GetComponent<ItemDrop>();
    drop->SetController(controller);
    return drop;
}

void ItemDrop::OnCreate() {
    Tf = transform();
    object().SetLayerRecursively(RenderLayer::VeryNear);
    // The member `Targetable` hides the type of the same name, hence the qualified name.
    Targetable = object().AddComponent<halvek::Targetable>();
    Targetable->CollisionSize = CollisionSize;
    _billboard = object().GetComponentInChildren<CameraFacingBillboard>();
    // Comes last, because the overrides may use `Tf` and the components set up above.
    OnAwakeEvent();
}

void ItemDrop::OnSpawned() {
    const Vector3 position = Tf->position();
    Collision = CollisionManager::CreateInstance(CollisionLayer::Item, object(), position.x, position.z,
                                                 CollisionSize.x, CollisionSize.y, Targetable);
    if (Collision) Collision->SetEnable(false);

    _effect =
        ParticleUtil::Spawn(ParticleCategory::Item, ItemEffect, *Tf, RenderLayer::VeryNear, true, false);
    Tf->SetRotation(LookRotation(-kForward));
    _targetProgress = ValueTween(0.0f, 1.0f, kFlightRampSeconds, EaseType::InExpo);
    _hasBounced = false;
    if (_billboard)
        _billboard->RotationOffset = AngleAxis(Random::Range(-kLargestRoll, kLargestRoll), kForward);
}

void ItemDrop::OnDespawned() {
    _target = nullptr;
    _targetSpeed = 1.0f;
    // Clears the member along with the instance, so that a pooled pickup keeps no handle to a
    // deleted collision.
    CollisionManager::DeleteInstance(std::exchange(Collision, nullptr));
    ParticleUtil::Despawn(std::exchange(_effect, nullptr));
    OnDespawnedEvent();
}

void ItemDrop::SetTarget(Ref<Transform> target, float speed) {
    // The first target holds until the pickup despawns; later calls change neither it nor the
    // speed.
    if (_target) return;
    _target = target;
    _targetSpeed = speed;
    if (Collision) Collision->SetEnable(true);
}

void ItemDrop::FlyToNearestCharacter(float speed) {
    Ref<GameCharacter> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<GameCharacter>& character : PartyController::playCharacters()) {
        if (!character) continue;
        const bool touchable = CollisionInstanceExtensions::IsInitAndEnable(character->Collision());
        const float distance = Distance(character->transform().position(), Tf->position()) +
                               (touchable ? 0.0f : kUntouchablePenalty);
        if (distance >= least) continue;
        least = distance;
        nearest = character;
    }
    if (nearest) SetTarget(nearest->transform(), speed);
}

void ItemDrop::FixedUpdate() {
    if (_target) {
        FlyToTarget();
    } else {
        ProcessNormalMovement();
    }

    // The touch test follows the movement, so it uses this step's place. It looks for any player
    // character, so one in the way can take a pickup that is flying to another.
    if (!CollisionInstanceExtensions::IsInitAndEnable(Collision)) return;
    const CollisionManager::Results touched = CollisionManager::QueryByBox(
        CollisionLayer::Player, Collision->Bounds(), 1, CollisionPredicate::CharacterPredicate);
    // Has to stay the last act of the step, since it returns the pickup to the pool and clears its
    // target and collision.
    if (!touched.empty()) OnTaken(touched.front().Go->transform());
}

void ItemDrop::FlyToTarget() {
    // The target speed scales time, and so both the pace and the ramp: at 2, the ramp takes 0.75
    // seconds instead of 1.5, and full speed is 2 * (80 + 160) = 480 a second.
    const float seconds = Time::fixedDeltaTime() * _targetSpeed;
    const float progress = _targetProgress.Value();
    const Vector3 toTarget = _target->position() - Tf->position();
    // Limited to the distance that remains, so that a fast flight does not shoot past its target.
    const float step =
        std::min(Length(toTarget), seconds * (kFlightBaseSpeed + kFlightGainedSpeed * progress));
    // At progress 0 no turn is allowed, so the pickup sets off the way it faces and curves in as
    // the limit grows.
    const Vector3 direction =
        Normalized(RotateTowards(Tf->forward(), toTarget, progress * kFlightSharpestTurn));

    Tf->SetRotation(LookRotation(direction));
    _targetProgress.Advance(seconds);
    MoveTo(Tf->position() + direction * step);
}

void ItemDrop::StartToss(const DriftingToss& values) {
    // The fall and the drift run together, so their speeds add up over the way from the top of the
    // bounce down to `fallDepth`. From z 100 with a bounce of 20 and a depth of 40, the way is 80;
    // at speeds 30 and 10 it takes 2 seconds, of which the fall covers 60 and the drift 20.
    const float wayBack = values.bounceReach + Tf->position().z - values.fallDepth;
    const float fallTime = TravelTime(wayBack, values.fallSpeed + values.baseSpeed);
    const float restTime = TravelTime(values.fallDepth + kRestBehindTank, values.baseSpeed);
    StartToss(Toss{
        .bounce = {0.0f, values.bounceReach, values.bounceDuration, EaseType::OutQuart},
        .fall = {0.0f, -values.fallSpeed * fallTime, fallTime, EaseType::InOutQuad},
        .drift = {0.0f, -values.driftReach, TravelTime(values.driftReach, values.baseSpeed)},
        .sideways = {0.0f, Random::Range(-values.spread, values.spread),
                     values.bounceDuration + fallTime + restTime, EaseType::OutQuint},
    });
}

bool ItemDrop::AdvanceToss() {
    constexpr float step = Time::fixedDeltaTime();
    Vector3 position = Tf->position();
    const bool wasBouncing = !_hasBounced;
    if (wasBouncing) {
        // `Advance` gives the change for this step, not a position, so the parts can be added to
        // wherever the pickup is.
        position.z += _toss.bounce.Advance(step);
        _hasBounced = _toss.bounce.IsComplete();
    } else {
        position.z += _toss.fall.Advance(step) + _toss.drift.Advance(step);
    }
    if (!_toss.sideways.IsComplete()) {
        position.x = Clamp(position.x + _toss.sideways.Advance(step), -kTossReachAcross, kTossReachAcross);
    }
    MoveTo(position);

    const bool hasLanded = wasBouncing && _hasBounced;
    if (hasLanded && Collision) Collision->SetEnable(true);
    // True in just the one step in which the bounce ends.
    return hasLanded;
}

void ItemDrop::MoveTo(const Vector3& position) {
    Tf->SetPosition(position);
    // The touch test reads the collision's bounds, so moving the transform alone would leave the
    // box behind.
    CollisionManager::SetPosition(Collision, position);
}

void ItemDrop::OnTaken(Transform& character) {
    // Hung on the character, as the pickup itself despawns next.
    ParticleUtil::Spawn(ParticleCategory::Item, TakenEffect, character, RenderLayer::Near, false, true);
    SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, *Tf);
}

} // namespace halvek
