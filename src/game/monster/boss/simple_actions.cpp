#include "game/monster/boss/simple_actions.h"

#include "game/monster/descriptor_values.h"
#include "game/monster/monster_animator.h"

namespace halvek {
namespace {

/// The share of the remaining way to cover in this step so as to arrive as the timer ends.
float StepShare(const ActiveTimer& timer) {
    const float remaining = timer.RemainTime();
    return remaining > Time::fixedDeltaTime() ? Time::fixedDeltaTime() / remaining : 1.0f;
}

} // namespace

void SimpleMoveAction::Describe(Fields<SimpleMoveAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns);
}

SimpleMoveActionBehaviour::SimpleMoveActionBehaviour(GameMonster& monster, const SimpleMoveAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc) {
    RequireData(!desc.Patterns.empty(), "no Patterns");
    for (const SimpleMovePattern& step : desc.Patterns)
        RequireData(!step.PositionRange.empty(), "a step has no PositionRange");
}

void SimpleMoveActionBehaviour::OnExecute() {
    _idx = 0;
    CalcTargetPos();
}

void SimpleMoveActionBehaviour::OnUpdate() {
    if (!_durationTimer.Active()) {
        _idx = (_idx + 1) % _desc.Patterns.size();
        CalcTargetPos();
    }
    Monster.Move((_targetPos - Monster.Position()) * StepShare(_durationTimer));
}

void SimpleMoveActionBehaviour::CalcTargetPos() {
    const SimpleMovePattern& step = _desc.Patterns[_idx];
    _durationTimer.Start(step.Duration);
    _targetPos = DrawFrom(step.PositionRange);
    if (step.Relative) _targetPos += Monster.Position();
}

void SimpleScaleAction::Describe(Fields<SimpleScaleAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, RollBackWhenCanceled);
}

SimpleScaleActionBehaviour::SimpleScaleActionBehaviour(GameMonster& monster, const SimpleScaleAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc) {
    RequireData(!desc.Patterns.empty(), "no Patterns");
}

void SimpleScaleActionBehaviour::OnExecute() {
    _idx = 0;
    CalcTargetScale();
}

void SimpleScaleActionBehaviour::OnUpdate() {
    if (!_durationTimer.Active()) {
        if (_idx == _desc.Patterns.size()) return;
        CalcTargetScale();
    }
    Monster.SetScale(Lerp(Monster.Scale(), _targetScale, StepShare(_durationTimer)));
}

void SimpleScaleActionBehaviour::OnStop() {
    if (_desc.RollBackWhenCanceled && !Monster.CanAction()) Monster.SetScale(1.0f);
}

void SimpleScaleActionBehaviour::CalcTargetScale() {
    const SimpleScalePattern& step = _desc.Patterns[_idx++];
    _durationTimer.Start(step.Duration);
    _targetScale = step.Scale;
}

void SimpleAlphaAction::Describe(Fields<SimpleAlphaAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, RollBackWhenCanceled);
}

SimpleAlphaActionBehaviour::SimpleAlphaActionBehaviour(GameMonster& monster, const SimpleAlphaAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc) {
    RequireData(!desc.Patterns.empty(), "no Patterns");
}

void SimpleAlphaActionBehaviour::OnExecute() {
    _idx = 0;
    CalcTargetAlpha();
}

void SimpleAlphaActionBehaviour::OnUpdate() {
    if (_idx < _desc.Patterns.size() && !_durationTimer.Active()) CalcTargetAlpha();
}

void SimpleAlphaActionBehaviour::OnStop() {
    if (_desc.RollBackWhenCanceled && !Monster.CanAction()) Animator.SetAlphaTransition(1.0f, 0.0f, 0.0f);
}

void SimpleAlphaActionBehaviour::CalcTargetAlpha() {
    const SimpleAlphaPattern& step = _desc.Patterns[_idx++];
    _durationTimer.Start(step.Duration);
    Animator.SetAlphaTransition(step.Alpha, step.Duration, 0.0f, EaseType::Linear);
}

} // namespace halvek
