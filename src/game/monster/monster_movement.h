#pragma once

#include "engine/math/quaternion.h"
#include "engine/routines/routine.h"
#include "framework/fx/simple_animation_sequence.h"
#include "game/monster/monster_move_pattern.h"

namespace halvek {

class GameMonster;

enum class MonsterAbnormalMoveStateType { Normal, KnockBack, Evasion, Force };

/// An orbit. It only adds the change of its offset, so the centre travels with the monster's other moves.
struct MonsterCircularMove {
    Vector3 Direction;
    float Duration = 0.0f;
    bool CounterClockwise = false;
    Quaternion Rotation;
};

/// Keeping station on another monster.
struct MonsterFollowMove {
    Ref<GameMonster> Target;
    /// Tells the life that is followed from a later one of the same pooled object.
    std::int64_t TargetId = 0;
    float Speed = 0.0f;
    Vector3 Offset;
    Vector3 DelayPosition;
};

/// Moves one monster. Patterns, zigzags, orbits, following and forced moves each add their own displacement,
/// so any of them can run together.
class MonsterMovement {
public:
    explicit MonsterMovement(GameMonster& monster);
    MonsterMovement(const MonsterMovement&) = delete;
    MonsterMovement& operator=(const MonsterMovement&) = delete;

    void OnSpawned();
    void OnRevived();
    /// One fixed step.
    void Update();

    /// A name without a row is ignored. A running pattern gives way at its next step.
    void StartMovePattern(const std::string& pattern);
    void StartLastMovePattern() { StartMovePattern(_lastMovePattern); }
    void StartFollowPattern(GameMonster& target, const Vector3& offset, float speed);
    /// Orbits the point where the monster stands, and puts it on the orbit at once.
    void StartCircularPattern(const Vector3& direction, float duration, float angle, bool counterClockwise);
    void StartZigzagPattern(const std::vector<ZigzagMoveDescriptor>& patterns,
                            std::optional<int> startIndex = {});
    void StartSpawnAppear(const Vector3& targetPos, float duration);

    void KnockBack(float duration, const Vector3& moveVector);
    /// A badly hurt monster with evasions left steps aside.
    void CheckEvasion();
    /// Halts a forced move where it is, and leaves the state as it was.
    void StopAbnormalMovement() { _forceMoveAnimation.InitTween(0); }

    /// A monster that returns will walk back to here once it can move.
    void SetReturnPosition();
    bool IsReturnMoving() const { return _returnPosition.has_value(); }

    MonsterAbnormalMoveStateType AbnormalMoveState = MonsterAbnormalMoveStateType::Normal;
    bool IsSpawnAppearing = false;

private:
    using Pattern = std::shared_ptr<const MonsterMovePatternStyleDesc>;

    class LoopCounter;
    class PathWalker;

    /// The patterns that a sequence runs inside of, innermost first.
    struct Nesting {
        const MonsterMovePatternStyleDesc* pattern;
        const Nesting* outer;
    };

    static constexpr int kNoBand = -1;

    void UpdateReturnMove();
    void UpdateFollowMove();
    void UpdateCircularMove();

    Routine ProcessMovePattern(Pattern pattern);
    Routine ProcessSequence(Pattern pattern, const Nesting* outer);
    Routine ProcessPath(const MonsterMovePatternDetailDesc* step);
    float GetMoveSpeed();
    float GetDistanceBandFactor();

    Routine ProcessZigzag(std::vector<ZigzagMoveDescriptor> patterns, std::size_t index);
    Routine ProcessZigzagSide(float duration, Vector3 move);
    Routine ProcessSpawnAppear(Vector3 targetPos, float duration);
    void SetSpawnAppearing(bool appearing);

    void StartForceMove(MonsterAbnormalMoveStateType state, const Vector3& move, float duration,
                        EaseType ease);
    void OnForceMoveUpdate(float previous, float current, const SimpleAnimationTween<Vector3>& tween);
    void OnForceMoveComplete() { AbnormalMoveState = MonsterAbnormalMoveStateType::Normal; }

    GameMonster& _monster;
    // Every step looks at whether these are under way, as at the two states above, so they lie together
    // ahead of the rest.
    std::optional<Vector3> _returnPosition;
    std::optional<MonsterCircularMove> _circularMove;
    std::optional<MonsterFollowMove> _followMove;
    SimpleAnimationSequence<Vector3> _forceMoveAnimation;
    SimpleTweenEvent _forceMoveCompleteEvent;
    int _evasionCount = 0;
    bool _activeMovePattern = false;
    Pattern _nextMovePattern;
    std::string _lastMovePattern;
    int _moveSpeedMultiplierIdx = kNoBand;
};

} // namespace halvek
