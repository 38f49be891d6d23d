#pragma once

#include "engine/pools/pool_listener.h"
#include "framework/fx/game_resource_entry.h"
#include "framework/fx/particle_util.h"
#include "game/battle/bullet/bullet_property.h"
#include "game/battle/collision_manager.h"
#include "game/battle/game_control_object.h"
#include "game/battle/hit_info.h"

namespace halvek {

class BulletTargetableType;
class TrailRenderer;

enum class BulletShadow { None, Circle, Ellipse, Rectangle };
HALVEK_ENUM(BulletShadow, None, Circle, Ellipse, Rectangle);

/// The heart of every projectile: its box, effects, lifetime and the hit that it delivers. Beside it on the
/// pooled object stand one move type, one hit type and any extras, which it starts with the message "OnInit".
class BulletBase : public GameControlObject, public PoolListener {
public:
    using Effect = ParticleUtil::Effect;
    /// Templates by element, from neutral to wood. The first serves for any that is left out.
    using Effects = std::vector<Effect>;

    static void Describe(Fields<BulletBase>& fields);

    // Each `Spawn` gives an empty handle when something is missing. The bullet it returns may have ended
    // already: see `isInFlight`.

    /// A monster's bullet, or a fragment.
    static Ref<BulletBase> Spawn(Ref<GameController> controller, Ref<Object> prefab, const Vector3& position,
                                 const Quaternion& rotation, const BulletProperty& property,
                                 float attackDamage, float hitPoint);
    /// A character's bullet, placed relative to its spawn point.
    static Ref<BulletBase> Spawn(Ref<GameCharacter> character, Ref<Object> prefab, const Vector3& position,
                                 const Quaternion& rotation);
    /// A sub-bullet of the property's `OwnerCharacter`.
    static Ref<BulletBase> Spawn(const BulletProperty& property, Ref<Object> prefab, const Vector3& position,
                                 const Quaternion& rotation);

    static Ref<Object> CreateInstance(Ref<GameCharacter> character, Ref<Object> prefab,
                                      const Vector3& position, const Quaternion& rotation);
    static Ref<Object> CreateInstance(Ref<Object> prefab, const Vector3& position,
                                      const Quaternion& rotation);
    static Effect GetEffect(const Effects& templates, CharacterElement element);

    /// Starts the flight of a bullet that has its controller and property.
    void Init();
    /// Without a character these send the bullet straight back to its pool.
    void Init(Ref<GameCharacter> character);
    void Init(Ref<GameCharacter> character, const BulletProperty& property);
    void InitController(Ref<GameController> controller);
    void SetProperty(const BulletProperty& property);
    void SetLifeTime(float seconds) { _lifeTimer.emplace(TimerUpdateType::FixedUpdate, seconds); }

    /// From its initialisation until it returns to the pool.
    bool isInFlight() const { return _collision != nullptr; }
    std::int64_t InstanceId() const { return _instanceId; }
    BulletProperty& Property() { return _property; }
    const BulletProperty& Property() const { return _property; }
    const CollisionManager::Instance& Collision() const { return _collision; }
    float CurrentSpeed() const { return _currentSpeed; }
    float FinalDamage() const { return AttackDamage * DamageRate; }
    float attackPower() const { return AttackDamage; }
    float hitPoint() const { return HitPoint; }
    Vector2 GetCurrentCollisionSize() const { return CollisionSize * _property.Scale; }

    /// These two also work on a template.
    float GetEffectiveRange() const;
    std::vector<GameResourceEntry> GetPreloadEntries(CharacterElement element) const;

    /// The layer of effects left at the bullet, and of those that fly with it.
    RenderLayer GetLayer() const;
    RenderLayer GetEffectLayer() const;

    HitInfo GetHitInfo(Ref<Targetable> target);
    void HitTarget(Ref<Targetable> target) { HitTarget(target, GetHitInfo(target)); }
    /// Delivers the record `HitCount` times.
    void HitTarget(Ref<Targetable> target, const HitInfo& info);

    void OnFireEvent();
    void OnHitEvent(bool despawn);
    void OnCrashEvent();
    /// With `dieTrigger` it leaves its last effect and its fragments. A second call does nothing.
    void Despawn(bool dieTrigger);

    void OnHitBoundary(CollisionBoundaryDirection direction) override;
    void OnSpawned() override;
    void OnDespawned() override;

    Effects MuzzleFlashEffect;
    Effects BulletEffect;
    Effects TailEffect;
    Effects HitEffect;
    Effects CrashEffect;
    Effects DisappearEffect;
    /// Zero makes a bullet that touches nothing, and acts only by its explosion.
    Vector2 CollisionSize{};
    float Speed = 0.0f;
    float AttackDamage = 0.0f;
    float HitPoint = 0.0f;
    float DamageRate = 1.0f;
    int HitCount = 1;
    bool AttackFreezeOnHit = false;
    float AttackFreezeDuration = 0.0f;
    bool KnockBackOnHit = false;
    float KnockBackChance = 1.0f;
    float KnockBackDuration = 0.0f;
    float KnockBackDistance = 0.0f;
    /// Knocks away from the bullet instead of straight back.
    bool KnockBackDirectionOrient = false;
    bool SlowOnHit = false;
    float SlowPercent = 0.0f;
    float SlowDuration = 0.0f;
    /// The party dodges an enemy bullet that has one.
    float FaintDuration = 0.0f;
    float SilenceDuration = 0.0f;
    float InvincibleDuration = 0.0f;
    std::string FireSound;
    std::string HitSound;
    BulletShadow Shadow = BulletShadow::None;
    Vector2 ShadowScale{1.0f};

protected:
    void OnCreate() override;

private:
    /// Where the bullet is in its property's move sequence.
    struct SequenceState {
        ActiveTimer timer{TimerUpdateType::FixedUpdate};
        std::size_t index = 0;
        bool playing = false;
        float speedStart = 0.0f, speedEnd = 0.0f;
        float yawStart = 0.0f, yawEnd = 0.0f;
    };

    void FixedUpdate() override;

    void ApplyProperty();
    void Launch();
    void CreateCollision();
    Effect ChosenEffect(const Effects& templates) const { return GetEffect(templates, _property.Element); }
    Effect AttachEffect(const Effect& prefab);
    void AttachTail();
    void ReleaseTail();
    void LeaveEffect(const Effects& templates);
    void UpdateMoveSequence();
    void SpawnFragments(const BulletFragment& fragment);

    /// The flight: its box, speed and lifetime, and what the shooter decided.
    CollisionManager::Instance _collision;
    float _currentSpeed = 0.0f;
    std::optional<ActiveTimer> _lifeTimer;
    BulletProperty _property;
    SequenceState _sequence;
    std::vector<CollisionBoundaryDirection> m_ignoreBoundaries;

    std::int64_t _instanceId = 0;
    Effect _bulletEffect;
    Effect _tailEffect;
    Ref<TrailRenderer> _tailTrail;
    Ref<BulletTargetableType> _targetableType;
};

/// One sub-bullet of a set.
struct BulletSpawn {
    static void Describe(Fields<BulletSpawn>& fields);

    void Spawn(const BulletProperty& property, const Vector3& position, const Quaternion& rotation) const;

    Ref<Object> m_prefabBullet;
    /// Added to the heading.
    float m_fAngle = 0.0f;
};

} // namespace halvek
