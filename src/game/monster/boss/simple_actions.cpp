/*
 * Fills in the timed-step loop for moving, scaling and fading a boss. Each step sets a target as
 * it begins; position and size then close a share of the gap at each update, while a fade is
 * handed whole to the animator.
 */
#include "game/monster/boss/simple_actions.h"

#include "game/monster/monster_animator.h"

namespace halvek {

void SimpleMoveAction::Describe(Fields<SimpleMoveAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns);
}

SimpleMoveActionBehaviour::SimpleMoveActionBehaviour(GameMonster& monster, const SimpleMoveAction& desc)
    : TimedStepActionBehaviour(monster, desc) {
    for (const SimpleMovePattern& step : desc.Patterns)
        RequireData(!step.PositionRange.empty(), "a step has no PositionRange");
}

void SimpleMoveActionBehaviour::CalcTarget(const SimpleMovePattern& step) {
    _targetPos = DrawFrom(step.PositionRange);
    // Counted from where the boss stands as the step begins, so relative steps add up from round
    // to round.
    if (step.Relative) _targetPos += Monster.Position();
}

void SimpleMoveActionBehaviour::Approach(float share) {
    // Measured afresh each time: a gap of 10 with four steps left takes shares of 1/4, 1/3, 1/2
    // and 1, which is 2.5 each.
    Monster.Move((_targetPos - Monster.Position()) * share);
}

void SimpleScaleAction::Describe(Fields<SimpleScaleAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, RollBackWhenCanceled);
}

void SimpleScaleActionBehaviour::OnStop() {
    // OnStop also follows a normal end, so CanAction tells whether the boss was disabled;
    // otherwise the size is kept.
    if (_desc.RollBackWhenCanceled && !Monster.CanAction()) Monster.SetScale(1.0f);
}

void SimpleScaleActionBehaviour::Approach(float share) {
    Monster.SetScale(Lerp(Monster.Scale(), _targetScale, share));
}

void SimpleAlphaAction::Describe(Fields<SimpleAlphaAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, RollBackWhenCanceled);
}

void SimpleAlphaActionBehaviour::OnStop() {
    if (_desc.RollBackWhenCanceled && !Monster.CanAction()) Animator.SetAlphaTransition(1.0f, 0.0f, 0.0f);
}

void SimpleAlphaActionBehaviour::CalcTarget(const SimpleAlphaPattern& step) {
    Animator.SetAlphaTransition(step.Alpha, step.Duration, 0.0f, EaseType::Linear);
}

} // namespace halvek
