#pragma once

#include "game/monster/boss/monster_action_behaviour.h"

namespace halvek {

struct SimpleMovePattern {
    static void Describe(Fields<SimpleMovePattern>& fields) {
        HALVEK_FIELDS(fields, PositionRange, Relative, AlignRandomPlayer, Duration);
    }

    /// A point, or two corners to draw one between.
    std::vector<Vector3> PositionRange;
    bool Relative = false;
    /// Not read.
    bool AlignRandomPlayer = false;
    float Duration = 0.0f;
};

struct SimpleMoveAction : MonsterAction {
    static void Describe(Fields<SimpleMoveAction>& fields);

    std::vector<SimpleMovePattern> Patterns;
};

/// Moves the boss from point to point, round and round for as long as the item lasts.
class SimpleMoveActionBehaviour : public MonsterActionBehaviour {
public:
    SimpleMoveActionBehaviour(GameMonster& monster, const SimpleMoveAction& desc);

    void OnExecute() override;
    void OnUpdate() override;

private:
    void CalcTargetPos();

    const SimpleMoveAction& _desc;
    std::size_t _idx = 0;
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
    Vector3 _targetPos;
};

struct SimpleScalePattern {
    static void Describe(Fields<SimpleScalePattern>& fields) { HALVEK_FIELDS(fields, Duration, Scale); }

    float Duration = 0.0f;
    float Scale = 0.0f;
};

struct SimpleScaleAction : MonsterAction {
    static void Describe(Fields<SimpleScaleAction>& fields);

    std::vector<SimpleScalePattern> Patterns;
    bool RollBackWhenCanceled = false;
};

/// Grows and shrinks the boss, which keeps the last size.
class SimpleScaleActionBehaviour : public MonsterActionBehaviour {
public:
    SimpleScaleActionBehaviour(GameMonster& monster, const SimpleScaleAction& desc);

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void CalcTargetScale();

    const SimpleScaleAction& _desc;
    /// The next step.
    std::size_t _idx = 0;
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
    float _targetScale = 1.0f;
};

struct SimpleAlphaPattern {
    static void Describe(Fields<SimpleAlphaPattern>& fields) { HALVEK_FIELDS(fields, Duration, Alpha); }

    float Duration = 0.0f;
    float Alpha = 0.0f;
};

struct SimpleAlphaAction : MonsterAction {
    static void Describe(Fields<SimpleAlphaAction>& fields);

    std::vector<SimpleAlphaPattern> Patterns;
    bool RollBackWhenCanceled = false;
};

/// Fades the boss out and in, and it keeps the last opacity.
class SimpleAlphaActionBehaviour : public MonsterActionBehaviour {
public:
    SimpleAlphaActionBehaviour(GameMonster& monster, const SimpleAlphaAction& desc);

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void CalcTargetAlpha();

    const SimpleAlphaAction& _desc;
    /// The next step.
    std::size_t _idx = 0;
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
