/*
 * Tells the controller when to show and hide a boss's balloon lines and its warning. In both
 * actions OnExecute starts the timing, OnUpdate acts on it and OnStop hides what may still be up.
 * The balloon action uses one timer in turn for the delay before a line and for the line itself,
 * and `_showing` tells which of them is running.
 */
#include "game/monster/boss/announcement_actions.h"

#include "game/battle/game_controller.h"
#include "game/monster/descriptor_values.h"

namespace halvek {
namespace {

/// A balloon keeps following the boss while it closes.
constexpr float kBalloonCloseTime = 0.2f;

} // namespace

void BalloonTextAction::Describe(Fields<BalloonTextAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns);
}

BalloonTextActionBehaviour::BalloonTextActionBehaviour(GameMonster& monster, const BalloonTextAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc), _offset(monster.Descriptor->BalloonOffset, 0.0f) {
    RequireData(!desc.Patterns.empty(), "no Patterns");
}

void BalloonTextActionBehaviour::OnExecute() {
    // Only a view of the descriptor's list, so taking lines off its front leaves Patterns whole
    // for the next run.
    _texts = _desc.Patterns;
    _timer.Start(_texts.front().Delay);
    _showing = false;
}

void BalloonTextActionBehaviour::OnUpdate() {
    // After the last line the timer is not started again, so with a Duration of 2 the position is
    // still sent until 2.2 seconds have passed.
    if (_showing || _timer.ElapsedTime() < _timer.DurationTime() + kBalloonCloseTime)
        Controller().OnBalloonUpdate(Transform, _offset);
    if (_timer.Active()) return;

    if (_showing) {
        _showing = false;
        Controller().OnBalloonDisable();
        if (!_texts.empty()) _timer.Start(_texts.front().Delay);
    } else if (!_texts.empty()) {
        const BalloonTextPattern& line = _texts.front();
        _texts = _texts.subspan(1);
        _showing = true;
        _timer.Start(line.Duration);
        Controller().OnBalloonEnable(line.Text, line.Type);
    }
}

void BalloonTextActionBehaviour::OnStop() {
    Controller().OnBalloonDisable();
}

void WarningSplashAction::Describe(Fields<WarningSplashAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Delay, Duration);
}

void WarningSplashActionBehaviour::OnExecute() {
    _delayTimer.Start(_desc.Delay);
    // An end still pending from an earlier run would otherwise hide the new warning too early.
    _durationTimer.Drop();
}

void WarningSplashActionBehaviour::OnUpdate() {
    if (_delayTimer.TakeIfDue()) {
        Controller().OnWarningEnable();
        _durationTimer.Start(_desc.Duration);
    }
    if (_durationTimer.TakeIfDue()) Controller().OnWarningDisable();
}

void WarningSplashActionBehaviour::OnStop() {
    Controller().OnWarningDisable();
}

} // namespace halvek
