#pragma once

#include "engine/tween/value_tween.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct TreasureBehaviour : MonsterBehaviour {
    static void Describe(Fields<TreasureBehaviour>& fields);

    /// Each loss of this share of its HP knocks it down.
    float DropHpPercent = 0.0f;
    /// Units a second; with two, each leg draws between them.
    std::vector<float> MoveSpeed;
    Vector2 MoveAreaSize;
    Vector3 MoveAreaCenter;
    /// From the spawn until it runs away.
    float Duration = 0.0f;
    float WaitDuration = 0.0f;
    float StunDuration = 0.0f;
    float RunAwaySpeed = 0.0f;
};

/// A shining thief that never attacks. It scurries from side to side, topples over as it is hurt, and makes
/// off when its time is up.
class TreasureAiBehaviour : public MonsterAiBehaviour {
public:
    TreasureAiBehaviour(GameMonster& monster, const TreasureBehaviour& desc);

    void OnSpawned() override;
    bool IsMoving() const { return !_moveTween.IsComplete(); }

private:
    void UpdateAction() override;
    void OnDamaged(float damaged);
    void MoveAround(float speedRate);
    void SetMoveTween(const Vector3& target, float speed);

    Routine ProcessHalo();
    Routine ProcessFallDown();
    /// Walks the current leg, which may be replaced on the way.
    Routine MoveTo();
    Routine ProcessRunAway();

    const TreasureBehaviour& _desc;
    std::int64_t _accumHp = 0;
    ActiveTimer _spawnTimer{TimerUpdateType::FixedUpdate};
    ActiveTimer _waitTimer{TimerUpdateType::FixedUpdate};
    /// The distance walked along `_moveVector`.
    ValueTween _moveTween;
    Vector3 _moveVector;
};

} // namespace halvek
