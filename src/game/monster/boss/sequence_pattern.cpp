/*
 * Runs a boss's script as a routine over fixed steps. Process takes the item that the index marker
 * names, runs its actions until its time is up or a stop condition holds, stops them, and then
 * lets a new HP phase override what comes next. The marker is moved on before the item is stopped,
 * so the stopping code works from the index saved at the start. Starts left and cooldowns, kept
 * for each item, steer the choice of successor, and OnSpawned resets them for each life.
 */
#include "game/monster/boss/sequence_pattern.h"

#include "framework/sound/sound_manager.h"
#include "game/battle/game_controller.h"
#include "game/monster/descriptor_values.h"

namespace halvek {
namespace {

/// The candidates that pass, or all of them when none does.
template <class Test>
std::vector<int> Prefer(const std::vector<int>& candidates, Test passes) {
    // Duplicates are kept, so an index listed twice stays twice as likely in the draw.
    std::vector<int> passed;
    std::ranges::copy_if(candidates, std::back_inserter(passed), passes);
    return passed.empty() ? candidates : passed;
}

} // namespace

void SequencePatternItem::Describe(Fields<SequencePatternItem>& fields) {
    HALVEK_FIELDS(fields, Actions, Texts, Warning, Duration, NextPatterns, CancelPatterns, FaintPattern,
                  Animation, AnimationTimeScale, AnimationTimeSkip, AnimationTimePause, Sound, SoundDelay,
                  IterationCount, MaxCount, CoolDown);
}

void SequencePattern::Describe(Fields<SequencePattern>& fields) {
    fields.Base<MonsterPattern>();
    HALVEK_FIELDS(fields, Sequence, Phases);
}

// Holds references to the descriptor and the action map, so both must outlive it. Actions are
// looked up by name at each call, so the map need not be filled yet.
SequencePatternBehaviour::SequencePatternBehaviour(GameMonster& monster, const SequencePattern& desc,
                                                   const MonsterActionMap& actions)
    : MonsterPatternBehaviour(monster),
      _desc(desc),
      _actions(actions),
      _patternItemStates(desc.Sequence.size()) {
    CheckDescriptor();
    for (int i = 0; i < std::ssize(desc.Sequence); ++i) BuildSubActions(i);
}

// The draw of a successor needs a list that is not empty, and CreateIndexMarker indexes Sequence
// unchecked; both rely on these tests. Action names are not tested here.
void SequencePatternBehaviour::CheckDescriptor() const {
    const auto isItem = [this](int index) { return IsIndexOf(_desc.Sequence, index); };
    const auto areItems = [&](const std::vector<int>& list) {
        return !list.empty() && std::ranges::all_of(list, isItem);
    };

    RequireData(!_desc.Sequence.empty(), "no Sequence");
    RequireData(std::ranges::all_of(_desc.Phases, isItem, &SequencePhaseItem::Pattern),
                "a phase's Pattern is out of range");
    for (const SequencePatternItem& item : _desc.Sequence) {
        RequireData(areItems(item.NextPatterns), "NextPatterns is empty or out of range");
        RequireData(!item.CancelPatterns || areItems(*item.CancelPatterns),
                    "CancelPatterns is empty or out of range");
    }
}

void SequencePatternBehaviour::BuildSubActions(int index) {
    const SequencePatternItem& item = _desc.Sequence[index];
    auto& subActions = _patternItemStates[index].SubActions;
    if (!item.Texts.empty()) {
        // Each descriptor has an allocation of its own, so the reference given to the behaviour
        // stays good while the list grows.
        BalloonTextAction& balloon = *_balloons.emplace_back(std::make_unique<BalloonTextAction>());
        balloon.Name = "BalloonText" + std::to_string(index);
        balloon.Patterns = item.Texts;
        subActions.push_back(std::make_unique<BalloonTextActionBehaviour>(Monster, balloon));
    }
    if (item.Warning) {
        item.Warning->Name = "Warning" + std::to_string(index);
        subActions.push_back(std::make_unique<WarningSplashActionBehaviour>(Monster, *item.Warning));
    }
}

void SequencePatternBehaviour::OnSpawned() {
    _phaseIdx = 0;
    // The first phase opens the fight without a look at its HpPercent; a script without phases
    // opens with item 0.
    _indexMarker = CreateIndexMarker(_desc.Phases.empty() ? 0 : _desc.Phases.front().Pattern);
    for (std::size_t i = 0; i < _patternItemStates.size(); ++i) {
        _patternItemStates[i].Counts =
            _desc.Sequence[i].MaxCount.value_or(SequencePatternItemState::kUnlimited);
        _patternItemStates[i].CoolDownTimer.Stop();
    }
}

void SequencePatternBehaviour::OnDespawned() {
    DoEveryAction(&MonsterActionBehaviour::OnDespawned);
}

Routine SequencePatternBehaviour::Process() {
    while (true) {
        // Waiting comes first, so that a boss that cannot act costs one pass for each step instead
        // of spinning here forever.
        co_yield NextFixedStep;
        if (!Monster.CanAction()) continue;

        // The marker has moved on by the time the item ends.
        const int index = _indexMarker.Index;
        const SequencePatternItem& item = _desc.Sequence[index];
        Animator.PlayAnimation(item.Animation, true, item.AnimationTimeScale, item.AnimationTimeSkip,
                               item.AnimationTimePause.Delay, item.AnimationTimePause.Duration);
        co_yield ProcessActionBehaviour(index);
        StopItem(index);
        // Tested only between items, so a boss whose HP crosses a threshold finishes its item
        // first. The phase's opening item then replaces the successor already chosen, along with
        // any runs left.
        if (CheckPhaseCondition()) OnPhaseChanged();
    }
}

Routine SequencePatternBehaviour::ProcessActionBehaviour(int index) {
    const SequencePatternItem& item = _desc.Sequence[index];
    // Charged at the start, so a run cut short costs a start too. The cooldown also counts from
    // here: 10 seconds on an item that lasts 4 leaves 6 after it.
    DecreasePatternCount(index);
    ActivatePatternCoolDown(index);
    DoActions(item.Actions, &MonsterActionBehaviour::OnExecute);
    DoSubActions(index, &MonsterActionBehaviour::OnExecute);

    DueTimer sound;
    if (!item.Sound.empty()) sound.Start(item.SoundDelay);
    // The first update falls in the same step as OnExecute. The sound's timer ends with this run,
    // so a SoundDelay longer than the item is never heard.
    for (const ActiveTimer duration(TimerUpdateType::FixedUpdate, item.Duration); duration.Active();) {
        DoActions(item.Actions, &MonsterActionBehaviour::OnUpdate);
        DoSubActions(index, &MonsterActionBehaviour::OnUpdate);
        if (sound.TakeIfDue()) SoundManager::ReqPlayEffectGroup(item.Sound);
        co_yield NextFixedStep;
        // CheckStopCondition has already dealt with the marker, so the normal advance below must
        // be skipped.
        if (CheckStopCondition(item)) co_return;
    }

    // The count includes the run just ended: 3 gives three runs, and 0 and 1 both give one.
    // Repeats do not look at the starts left, so an item with a MaxCount of 1 still makes all its
    // runs.
    if (_indexMarker.IterationCount > 1) {
        --_indexMarker.IterationCount;
    } else {
        _indexMarker = CreateIndexMarker(GetValidNextPattern(item.NextPatterns));
    }
}

void SequencePatternBehaviour::StopItem(int index) {
    const SequencePatternItem& item = _desc.Sequence[index];
    DoActions(item.Actions, &MonsterActionBehaviour::OnStop);
    // Only a looping animation has to be stopped, and only if it is still this item's; one that
    // plays once may run out into the next item.
    if (Animator.IsPlaying(item.Animation) && Animator.GetCurrentAnimationState()->loop)
        Animator.StopAnimation();
    DoSubActions(index, &MonsterActionBehaviour::OnStop);
}

bool SequencePatternBehaviour::CheckStopCondition(const SequencePatternItem& item) {
    if (Monster.CanAction() && !DoReturnActions(item.Actions, &MonsterActionBehaviour::IsCancelState))
        return false;
    // With the battle decided, the item ends but no successor is drawn and no cancel is reported.
    if (Monster.Controller()->ResultState()) return true;

    // Replaces the whole marker, so the runs the item had left are lost.
    _indexMarker = CreateIndexMarker(
        GetValidNextPattern(item.CancelPatterns ? *item.CancelPatterns : item.NextPatterns));
    if (item.CancelPatterns && Monster.IsBoss && !Monster.IsDown())
        Monster.Controller()->OnBossActionCanceled(Monster);
    return true;
}

bool SequencePatternBehaviour::CheckPhaseCondition() {
    // Takes the first phase whose threshold is not above the HP, so phases must be listed from
    // high to low. With 0.7, 0.3 and 0, a rate of 0.5 gives the second. A boss that is healed can
    // return to an earlier one.
    const auto phase = std::ranges::find_if(_desc.Phases, [this](const SequencePhaseItem& candidate) {
        return candidate.HpPercent <= Monster.HpRate();
    });
    if (phase == _desc.Phases.end()) return false;
    const int index = static_cast<int>(phase - _desc.Phases.begin());
    // If the opening item has no starts left, the phase is not entered and _phaseIdx stays, so the
    // test is made again after the next item.
    if (index == _phaseIdx || !IsValidPattern(phase->Pattern)) return false;

    _phaseIdx = index;
    _indexMarker = CreateIndexMarker(phase->Pattern);
    return true;
}

void SequencePatternBehaviour::OnPhaseChanged() {
    DoEveryAction(&MonsterActionBehaviour::OnPhaseChanged);
}

MonsterActionBehaviour* SequencePatternBehaviour::FindAction(const std::string& name) const {
    const auto* action = _actions.Find(name);
    return action ? action->get() : nullptr;
}

void SequencePatternBehaviour::DoActions(const Names& names, Call call) const {
    for (const std::string& name : names) {
        MonsterActionBehaviour* action = FindAction(name);
        if (!action) return;
        (action->*call)();
    }
}

// Because a missing action counts as a yes, an item that names one ends at its first check, one
// step after it began.
bool SequencePatternBehaviour::DoReturnActions(const Names& names, Test test) const {
    return std::ranges::any_of(names, [&](const std::string& name) {
        const MonsterActionBehaviour* action = FindAction(name);
        return !action || (action->*test)();
    });
}

void SequencePatternBehaviour::DoSubActions(int index, Call call) const {
    for (const auto& action : _patternItemStates[index].SubActions) (*action.*call)();
}

// Goes through the boss's whole map, not just the current item's names; the items' own balloons
// and warnings are not in it.
void SequencePatternBehaviour::DoEveryAction(Call call) const {
    for (const auto& [name, action] : _actions) {
        if (action) (*action.*call)();
    }
}

void SequencePatternBehaviour::DecreasePatternCount(int index) {
    int& counts = _patternItemStates[index].Counts;
    // Must not go below 0: the next value down is kUnlimited, which would free an item that is
    // used up.
    if (counts > 0) --counts;
}

void SequencePatternBehaviour::ActivatePatternCoolDown(int index) {
    _patternItemStates[index].CoolDownTimer.Start(_desc.Sequence[index].CoolDown.value_or(0.0f));
}

// Starts left weigh more than cooldowns. From 1, 2, 2 and 3, with 1 used up and 2 cooling down,
// the first sift leaves 2, 2 and 3, and the second leaves 3. Were 3 cooling down as well, the draw
// would be among 2, 2 and 3.
int SequencePatternBehaviour::GetValidNextPattern(const std::vector<int>& candidates) const {
    const std::vector<int> pool = Prefer(candidates, [this](int index) { return IsValidPattern(index); });
    const std::vector<int> ready =
        Prefer(pool, [this](int index) { return !_patternItemStates[index].CoolDownTimer.Active(); });
    return ready[Random::Range(0, static_cast<int>(ready.size()))];
}

} // namespace halvek
