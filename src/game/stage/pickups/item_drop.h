#pragma once

#include "engine/pools/pool_listener.h"
#include "engine/tween/value_tween.h"
#include "game/battle/game_control_object.h"

#include <memory>

namespace halvek {

class CameraFacingBillboard;
class CollisionInstance;
class ParticleSystem;
class Targetable;

/// Something dropped on the field for the characters to collect. It is tossed, flies to its target once it
/// has one, and is taken by the first character that it touches.
class ItemDrop : public GameControlObject, public PoolListener {
public:
    static void Describe(Fields<ItemDrop>& fields);

    /// Ignored once it has a target.
    void SetTarget(Ref<Transform> target, float speed);
    /// Sends it to the nearest character, preferring those who can be touched. Without any it stays as it is.
    void FlyToNearestCharacter(float speed);
    bool HasTarget() const { return static_cast<bool>(_target); }

    void OnSpawned() override;
    void OnDespawned() override;

    Vector2 CollisionSize{};
    /// Shown on the pickup, and on the character who takes it.
    Ref<ParticleSystem> ItemEffect;
    Ref<ParticleSystem> TakenEffect;
    std::string Sound;

    Ref<Transform> Tf;
    Ref<halvek::Targetable> Targetable;
    /// None while pooled, and disabled until the pickup may be taken.
    std::shared_ptr<CollisionInstance> Collision;

protected:
    /// Spreads are given for a drop at this depth, and narrow towards the tank.
    static constexpr float kSpreadDepth = 225.0f;
    /// How far behind the tank a pickup that nobody wants comes to rest.
    static constexpr float kRestBehindTank = 20.0f;

    /// How it moves without a target: away from the tank, then back towards it, and all the while sideways.
    struct Toss {
        ValueTween bounce;
        ValueTween fall;
        ValueTween drift;
        ValueTween sideways;
    };

    /// The drawn values of a toss that falls to `fallDepth`, and from there drifts on at `baseSpeed`.
    struct DriftingToss {
        float bounceReach;
        float bounceDuration;
        float fallSpeed;
        float fallDepth;
        float baseSpeed;
        float driftReach;
        float spread;
    };

    /// Empty when the pool or the template is missing.
    static Ref<ItemDrop> SpawnFrom(GameController& controller, Ref<Object> prefab, const Vector3& pos);
    static Ref<Object> FindPooledPrefab(const std::string& name);
    /// 0 for no speed.
    static float TravelTime(float distance, float speed) { return speed > 0.0f ? distance / speed : 0.0f; }

    void StartToss(const Toss& toss) { _toss = toss; }
    void StartToss(const DriftingToss& values);
    /// One fixed step of the toss. Returns true in the step in which the bounce ends.
    bool AdvanceToss();

    void OnCreate() override;
    virtual void OnAwakeEvent() {}
    virtual void OnDespawnedEvent() {}
    virtual void ProcessNormalMovement() {}
    virtual void OnTaken(Transform& character);

private:
    void FixedUpdate() override;
    void FlyToTarget();
    void MoveTo(const Vector3& position);

    Toss _toss;
    bool _hasBounced = false;
    Ref<Transform> _target;
    float _targetSpeed = 1.0f;
    ValueTween _targetProgress;
    Ref<ParticleSystem> _effect;
    Ref<CameraFacingBillboard> _billboard;
};

} // namespace halvek
