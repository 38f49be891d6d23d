#pragma once

#include "engine/time/time.h"
#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/descriptor_values.h"

namespace halvek {

/// Whether an action's steps start again after the last.
enum class StepRun { Once, Cycle };

/// An action that takes the boss through its `Patterns` one after another, each step lasting its `Duration`.
/// A run that does not cycle keeps what its last step reached.
template <class Desc, StepRun Run>
class TimedStepActionBehaviour : public MonsterActionBehaviour {
public:
    using Step = typename decltype(Desc::Patterns)::value_type;

    TimedStepActionBehaviour(GameMonster& monster, const Desc& desc)
        : MonsterActionBehaviour(monster), _desc(desc) {
        RequireData(!desc.Patterns.empty(), "no Patterns");
    }

    void OnExecute() override {
        _idx = 0;
        StartNextStep();
    }

    void OnUpdate() override {
        if (!_durationTimer.Active()) {
            if (Run == StepRun::Once && _idx == _desc.Patterns.size()) return;
            StartNextStep();
        }
        Approach(StepShare());
    }

protected:
    /// The step has just begun, and its timer runs.
    virtual void CalcTarget(const Step& step) = 0;
    /// Covers `share` of what is left to the step's target, so as to arrive as the step's time ends.
    virtual void Approach(float /*share*/) {}

    const Desc& _desc;

private:
    void StartNextStep() {
        if (_idx == _desc.Patterns.size()) _idx = 0;
        const Step& step = _desc.Patterns[_idx++];
        _durationTimer.Start(step.Duration);
        CalcTarget(step);
    }

    float StepShare() const {
        const float remaining = _durationTimer.RemainTime();
        return remaining > Time::fixedDeltaTime() ? Time::fixedDeltaTime() / remaining : 1.0f;
    }

    /// The next step.
    std::size_t _idx = 0;
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
};

struct SimpleMovePattern {
    static void Describe(Fields<SimpleMovePattern>& fields) {
        HALVEK_FIELDS(fields, PositionRange, Relative, AlignRandomPlayer, Duration);
    }

    /// A point, or two corners to draw one between.
    std::vector<Vector3> PositionRange;
    bool Relative = false;
    /// Part of the data; the game does not act on it.
    bool AlignRandomPlayer = false;
    float Duration = 0.0f;
};

struct SimpleMoveAction : MonsterAction {
    static void Describe(Fields<SimpleMoveAction>& fields);

    std::vector<SimpleMovePattern> Patterns;
};

/// Moves the boss from point to point, round and round for as long as the item lasts.
class SimpleMoveActionBehaviour : public TimedStepActionBehaviour<SimpleMoveAction, StepRun::Cycle> {
public:
    SimpleMoveActionBehaviour(GameMonster& monster, const SimpleMoveAction& desc);

private:
    void CalcTarget(const SimpleMovePattern& step) override;
    void Approach(float share) override;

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
class SimpleScaleActionBehaviour : public TimedStepActionBehaviour<SimpleScaleAction, StepRun::Once> {
public:
    using TimedStepActionBehaviour::TimedStepActionBehaviour;

    void OnStop() override;

private:
    void CalcTarget(const SimpleScalePattern& step) override { _targetScale = step.Scale; }
    void Approach(float share) override;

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
class SimpleAlphaActionBehaviour : public TimedStepActionBehaviour<SimpleAlphaAction, StepRun::Once> {
public:
    using TimedStepActionBehaviour::TimedStepActionBehaviour;

    void OnStop() override;

private:
    /// The animator fades the boss through the step by itself.
    void CalcTarget(const SimpleAlphaPattern& step) override;
};

} // namespace halvek
