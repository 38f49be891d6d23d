#pragma once

#include "engine/audio/sound_trip.h"
#include "engine/pools/pool_listener.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/active_timer.h"
#include "framework/fx/effect_trip.h"
#include "game/battle/condition_item.h"
#include "game/battle/game_control_object.h"
#include "game/battle/hit_info.h"
#include "game/data/tables/monster.h"
#include "game/monster/hit_state.h"
#include "game/monster/monster_movement.h"

namespace halvek {

class CollisionInstance;
class MonsterActionBehaviour;
class MonsterAiBehaviour;
class MonsterAnimator;
class MonsterMonoBehaviour;
class MonsterPatternBehaviour;
class Targetable;
struct HalvekMonster;

/// A boss's actions by name. One that could not be built is listed, and null.
using MonsterActionMap = OrderedMap<std::string, std::unique_ptr<MonsterActionBehaviour>>;

/// One monster on the field. The object is pooled: it builds the behaviours, actions and pattern of its row
/// once, and every spawn starts a new life in it. Its routines end when it returns to the pool.
class GameMonster : public GameControlObject, public PoolListener {
public:
    enum class BasicStateType { Normal, Action, Dead };
    using DamagedDelegate = Handler<void(float)>;
    using DeadDelegate = Handler<void()>;

    static constexpr float SpawnAppearAnimationMultiplier = 2.5f;

    static void Describe(Fields<GameMonster>& fields);

    GameMonster();
    ~GameMonster() override;

    /// The one way onto the field, for waves, summons and splits alike.
    static Ref<GameMonster> Spawn(GameController& controller, Object& prefab, const Vector3& pos,
                                  int mobLevel, float coolDownMultiplier, bool isBoss,
                                  const std::string& dropBuffItem, bool spawnEffect);

    /// Brings in a plain monster of this one's level.
    Ref<GameMonster> SpawnMinion(Object& prefab, const Vector3& pos, bool spawnEffect) const;

    /// The logical position, which the object follows once a fixed step.
    const Vector3& Position() const { return _position; }
    /// A living walker is kept within the party's reach across the field.
    void SetPosition(const Vector3& position);
    void Move(const Vector3& by) { SetPosition(_position + by); }
    Vector3 CenterPosition() const { return _position + Descriptor->CenterOffset * _scale; }
    Vector3 TopPosition() const { return _position + Descriptor->TopOffset * _scale; }

    /// On top of the row's own scale. The collision box follows it.
    float Scale() const { return _scale; }
    void SetScale(float scale);

    /// While it is off, nothing finds or hits the monster.
    void SetCollisionEnable(bool enable);

    CharacterElement Element() const;
    int level() const { return m_iLevel; }
    const std::shared_ptr<HalvekMonster>& halvekCharacter() const { return m_halvekCharData; }
    float attackPower() const { return m_fAttackPower; }
    std::string monsterName() const;

    float HpRate() const { return static_cast<float>(Hp) / static_cast<float>(MaxHp); }
    /// Null for a monster without one.
    const MonsterPatternBehaviour* pattern() const { return _patternBehaviour.get(); }

    /// Dead for good: one that will revive is not.
    bool IsDead() const { return IsDown() && _reviveCount <= 0; }
    /// Dead, whether or not it will revive.
    bool IsDown() const { return BasicState == BasicStateType::Dead; }
    bool ImmuneCc() const;
    bool ImmuneSkill() const;
    bool IgnoreCounterDamage() const;
    /// Whether it is too near the horizon for ground effects to look right.
    bool IsFarAway() const;

    bool CanAction() const;
    bool CanMove() const;
    bool CanMoveWithPattern() const;
    bool AnyAiBehaviourActionRange() const;
    void StartAction();
    void FinishAction();
    /// Waits in fixed steps, but no longer than the monster can act.
    Routine WaitWhileCanAction(float seconds) const;

    ConditionItem<MonsterCondition>& GetCondition(MonsterCondition type) { return _condition.GetItem(type); }
    bool HasCondition(MonsterCondition type) const { return _condition.GetItem(type).Active(); }

    /// Uses up one of the stuns that the monster accepts; all those of one frame count as one.
    void TryCancelingAction();
    bool ImmuneCancelingAction() const;

    float CoolDownMultiplier() const { return _baseCoolDownMultiplier * _coolDownMultiplier; }
    void SetCoolDownMultiplier(float multiplier);
    float GrowDamageMultiplier() const;
    float DamageMultiplier() const;
    void SetAnimationTimeScale(float timeScale);

    /// The swing of an attack, and its sound when it lands.
    void OnAttackEvent();
    void OnAttackEvent(float range, float swingTime);
    void OnAttackedEvent();
    /// A hit of this monster's power and element.
    HitInfo MakeHit();

    void HealByPercent(float percent);
    DamageInfo CalculateDamage(const HitInfo& info) const;
    static HitState GetHitState(float elementRate, float armor);

    /// Kills the monster. `forceDie` forfeits its revivals; `dieTrigger` lets it split or explode.
    void TryDestroy(bool forceDie, bool dieTrigger, bool isDropItem, HitState hitState = HitState::Normal,
                    const MonsterDeathAnimation* deathAnimation = nullptr);
    void Revive();

    /// Takes charge of an effect that does not end by itself, so that it cannot outlast this life.
    EffectTrip HoldEffect(Ref<ParticleSystem> effect);
    /// Despawns a held effect. Harmless when it has gone already.
    void ReleaseEffect(EffectTrip effect);

    void OnHitBoundary(CollisionBoundaryDirection direction) override;
    void OnSpawned() override;
    void OnDespawned() override;

    int Id = 0;
    /// The character whose skeleton it wears.
    int Cid = 0;
    std::shared_ptr<const Monster> Descriptor;
    /// The balance row; without one the monster has its row's HP and no attack.
    std::shared_ptr<HalvekMonster> m_halvekCharData;
    int m_iLevel = 0;
    float m_fAttackPower = 0.0f;
    bool IsBoss = false;
    std::string DropBuffItem;
    std::int64_t InstanceId = 0;

    BasicStateType BasicState = BasicStateType::Normal;
    EncInt Hp;
    EncInt MaxHp;
    /// None while pooled.
    std::shared_ptr<CollisionInstance> Collision;
    MonsterMovement Movement{*this};

    Ref<Transform> Body;
    Ref<Transform> Shadow;
    Ref<MonsterAnimator> Animator;
    float AnimationTimeScale = 1.0f;

    /// Raised for every hit that reaches the damage computation, even one that deals nothing.
    EventEx::Type<float> OnDamagedEvent;
    EventEx::Type<> OnDeadEvent;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FixedUpdate() override;

    void BuildRuntimes();
    void Init(float coolDownMultiplier, bool isBoss, const std::string& dropBuffItem);
    void InitMonster(int argLevel);
    void ClearConditions();
    void SyncPosition();
    void Regenerate();
    Routine ProcessAi();

    void OnDamaged(Ref<Object> source, const HitInfo& info);
    Routine ProcessDamaged(Ref<Object> source, HitInfo info);
    void TakeDamage(const Ref<Object>& source, const HitInfo& info);
    void DrainLife(const HitInfo& info);
    void CrowdControlOnDamaged(const HitInfo& info);
    void KnockBackOrFreeze(const HitInfo& info);

    void DropTreasure();
    void Fall();
    void PlayDieSound();
    Routine WaitForRevive();
    Routine WaitForDespawn(bool dieTrigger, bool isDropItem, HitState hitState,
                           const MonsterDeathAnimation* deathAnimation);
    Routine ProcessTimeLimitedLife(float time);

    Vector3 _position;
    float _scale = 1.0f;
    Vector3 _spawnPos;
    std::vector<std::unique_ptr<MonsterMonoBehaviour>> _monoBehaviours;
    /// Those of `_monoBehaviours` that take part in the pick.
    std::vector<MonsterAiBehaviour*> _aiBehaviours;
    ConditionItemSet<MonsterCondition> _condition;

    float _baseCoolDownMultiplier = 1.0f;
    float _coolDownMultiplier = 1.0f;
    Ref<Targetable> _targetable;
    MonsterActionMap _actionBehaviours;
    std::unique_ptr<MonsterPatternBehaviour> _patternBehaviour;
    bool _hasDeadSpawn = false;
    ActiveTimer _regenTickTimer{TimerUpdateType::FixedUpdate};
    int _reviveCount = 0;
    RoutineHandle _reviveWait;
    int _actionCanceledRemainCount = 0;
    std::int64_t _actionCanceledFrameCount = 0;
    SoundTrip _spawnAudioObject;
    std::vector<EffectTrip> _heldEffects;
};

} // namespace halvek
