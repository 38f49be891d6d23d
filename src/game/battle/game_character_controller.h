#pragma once

#include "engine/scene/transform.h"
#include "foundation/util/active_timer.h"
#include "game/battle/collision_manager.h"
#include "game/data/types/character_class.h"

namespace halvek {

class CharacterAnimator;
class FastSpine;
class GameCharacter;
class GameController;
class GameMonster;
class IUnitInstance;
class TargetTracker;
class Unit;
struct EvasionInstance;

/// Makes a character and moves it: after the player's drag, and in auto play towards the monsters and out of
/// harm's way. Positions given to it are in its team's frame.
class GameCharacterController : public Component {
public:
    /// A drag runs from `Auto` through the other three, in this order, and back.
    enum class AiState { Auto, ToGather, Gather, ToAuto };
    enum class MoveMode { None, ToPoint, Dodge };

    /// The z of the line that characters wander along.
    static constexpr float StandardZ = -2.5f;
    static constexpr const char* CharacterSpineModelBack = "CharacterSpine/{0}/ModelBack";

    static void Describe(Fields<GameCharacterController>& fields);

    static float ClampXRange(float x);
    static float GetZ() { return StandardZ; }
    /// The x at which a line from `bp` along `bf` reaches the depth `cz`.
    static float GetCollisionPoint(Vector2 bp, Vector2 bf, float cz) {
        return bp.x + (cz - bp.y) / bf.y * bf.x;
    }

    /// On success the character joins the fight once its model has loaded.
    bool Init(Ref<GameController> controller, std::shared_ptr<IUnitInstance> unitInstance, Vector2 size);
    bool Init(Ref<GameController> controller, const std::shared_ptr<Unit>& unit, Vector2 size);

    /// Also true after a failed `Init`.
    bool isInitialized() const { return m_bInitComplete; }
    const std::shared_ptr<IUnitInstance>& unitInstance() const { return m_unitInstance; }
    const Ref<GameCharacter>& gameCharacter() const { return _character; }
    const CollisionManager::Instance& Collision() const { return _collision; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnable(bool enable) { _isEnabled = enable; }
    /// No enemy was in reach at the last look.
    bool HoldAttack() const { return _holdAttack; }
    AiState aiState() const { return _aiState; }
    void SetAiState(AiState state);

    void SetPosition(const Vector3& position);
    void SetMove(const Vector3& target, float speed, MoveMode mode);
    void StopMove();

    void OnGatherStart(const Vector3& position) { OnGathering(position); }
    void OnGathering(const Vector3& position);
    /// After reaching `position` the character strolls to `formation`.
    void OnGatherEnd(const Vector3& position, const Vector3& formation);
    void IgnoreInputHandle();

    void SetAutoEvasion(bool enable) { _autoEvasionEnabled = enable; }
    /// Whether it pulls pickups in.
    void SetTrackerEnable(bool enable);
    void OnShootingFormChanged();
    void StopShooting() { _shootingSkillUpdateTimer.Stop(); }

    /// The skill of the row's class or of its sub class, whichever suits these enemies.
    int FindOptimalShootingSkillId(CollisionManager::Results targets) const;
    bool IsOptimalShootingClass(CharacterClass characterClass, CollisionManager::Results targets) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr std::int64_t kNoEvasionInstance = -1;

    void FixedUpdate() override;

    void AddSensors();
    Routine CoSetUp(Vector2 size);
    Routine CoLoadModel(int characterId);
    Ref<Transform> AddShadow();
    void InitComplete(Vector2 size);

    bool TakesInput() const;
    bool CanMove() const;
    void UpdateMove();
    void UpdateLooting();

    void UpdateManual();
    void UpdateAuto();
    void RushToGather();
    void UpdateAttackReadiness();

    void UpdateWandering();
    Ref<GameMonster> FindEngageTarget() const;
    void Engage(const GameMonster& target);
    void Stroll();

    void UpdateEvasion();
    const EvasionInstance* FindNearestThreat() const;
    float ChooseEscape(float left, float right, const EvasionInstance* otherThreat) const;

    Ref<FastSpine> m_spine;
    Ref<CharacterAnimator> m_animator;
    Ref<Object> m_prefabShadow;

    Ref<GameController> _controller;
    Ref<GameCharacter> _character;
    std::shared_ptr<IUnitInstance> m_unitInstance;
    /// A second box, without a `Targetable`, that stays on while the character is faint.
    CollisionManager::Instance _collision;
    bool _isEnabled = false;
    bool m_bInitComplete = false;

    std::optional<Vector3> _gatherPos;
    std::optional<Vector3> _formationPos;
    /// The drag has ended: its target serves one more step.
    bool _gatherStop = false;
    bool _ignoreInputHandle = false;

    MoveMode _moveMode = MoveMode::None;
    Vector3 _moveTarget{};
    float _moveSpeed = 0.0f;
    AiState _aiState = AiState::Auto;
    double _aiStateStartTime = 0.0;
    bool _autoEvasionEnabled = true;
    std::int64_t _lastEvasionInstanceId = kNoEvasionInstance;

    Ref<TargetTracker> _buffItemTargetTracker;
    ActiveTimer _inTargetTimer{TimerUpdateType::FixedUpdate};
    ActiveTimer _shootingSkillUpdateTimer{TimerUpdateType::FixedUpdate};
    Vector3 _detectionPosOffset{};
    Vector3 _detectionRange{};
    bool _holdAttack = true;
    bool _isMeleeForm = false;
    float _attackRange = 0.0f;
};

} // namespace halvek
