/*
 * Wraps several AI behaviours and presents them to the monster as one. The phase and sequence
 * indexes together select the current step, and the AI's questions and actions are passed to that
 * step's behaviour. The look-around moves on to the next phase when HP or time runs out, switching
 * the sub-behaviours of the old phase off and those of the new one on. The constructor checks the
 * data once, because later lookups index without any check.
 */
#include "game/monster/behaviour/pattern_behaviour.h"

#include "game/monster/descriptor_values.h"
#include "game/monster/monster_effects.h"
#include "game/monster/monster_runtimes.h"

namespace halvek {
namespace {

// Collects one kind of resource from the sub-behaviours. The call through the member pointer is
// still virtual, so each descriptor's own override answers. Null entries are skipped.
template <class T>
std::vector<T> JoinResources(const PatternBehaviour& pattern,
                             std::vector<T> (IMonsterResource::*list)() const) {
    std::vector<T> joined;
    for (const auto& behaviour : pattern.Behaviours) {
        if (behaviour) std::ranges::move((*behaviour.*list)(), std::back_inserter(joined));
    }
    return joined;
}

} // namespace

void PatternBehaviour::Describe(Fields<PatternBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, Behaviours, Phases);
}

std::vector<int> PatternBehaviour::GetMonsterResources() const {
    return JoinResources(*this, &IMonsterResource::GetMonsterResources);
}

std::vector<std::string> PatternBehaviour::GetPrefabResources() const {
    return JoinResources(*this, &IMonsterResource::GetPrefabResources);
}

std::vector<std::string> PatternBehaviour::GetParticleResources() const {
    std::vector<std::string> names = JoinResources(*this, &IMonsterResource::GetParticleResources);
    for (const PaternPhase& phase : Phases) names.push_back(phase.NextPhaseEffect);
    return names;
}

PatternAiBehaviour::PatternAiBehaviour(GameMonster& monster, const PatternBehaviour& desc)
    : MonsterAiBehaviour(monster), _desc(desc) {
    for (const auto& inner : desc.Behaviours) {
        // What cannot be built is left out, which shifts later indexes: if the second of three
        // fails, the third is reached with a `BehaviourIndex` of 1.
        if (auto behaviour = MonsterRuntimes::CreateAiBehaviour(monster, inner.get()))
            _aiBehaviours.push_back(std::move(behaviour));
    }
    // `EnterPhase(0)` and `CurrentStep` rely on at least one phase with at least one step, and
    // `ProgressNextSequence` divides by the number of steps.
    RequireData(!desc.Phases.empty(), "no Phases");
    for (const PaternPhase& phase : desc.Phases) {
        RequireData(!phase.Sequence.empty(), "a phase has no Sequence");
        for (const PatternAction& step : phase.Sequence)
            RequireData(IsIndexOf(_aiBehaviours, step.BehaviourIndex), "a BehaviourIndex is out of range");
    }
}

void PatternAiBehaviour::OnSpawned() {
    _coolDownTimer.Stop();
    // The last life may have ended in a later phase, so everything is switched off before the
    // first phase enables its own.
    for (const auto& behaviour : _aiBehaviours) behaviour->SetEnabled(false);
    EnterPhase(0);
}

void PatternAiBehaviour::FixedUpdate() {
    // Runs first, so behaviours enabled by a phase change are already stepped in this same update.
    MonsterAiBehaviour::FixedUpdate();
    for (const auto& behaviour : _aiBehaviours) {
        if (behaviour->Enabled()) behaviour->FixedUpdate();
    }
}

void PatternAiBehaviour::UpdateAction() {
    if (!IsPhaseOver()) return;
    const PaternPhase& left = _desc.Phases[_phaseIdx];
    // Disabling must come before `EnterPhase`: a behaviour used in both phases would otherwise end
    // up switched off.
    SetBehaviourEnable(_phaseIdx, false);
    EnterPhase(_phaseIdx + 1);
    Monster.Movement.StartMovePattern(left.NextMovePattern);
    MonsterEffects::SpawnOn(left.NextPhaseEffect, Transform, RenderLayer::Mid);
}

bool PatternAiBehaviour::IsPhaseOver() const {
    // The last phase has no successor and so never ends.
    if (!IsIndexOf(_desc.Phases, _phaseIdx + 1)) return false;
    const PaternPhase& phase = _desc.Phases[_phaseIdx];
    // Whichever limit is met first ends the phase. A `NextHpPercent` of 0.5 is met at an HP rate
    // of 0.5 or below.
    return (phase.NextHpPercent > 0.0f && phase.NextHpPercent >= Monster.HpRate()) ||
           (phase.NextTime > 0.0f && !_phaseTimer.Active());
}

void PatternAiBehaviour::EnterPhase(int phase) {
    _phaseIdx = phase;
    _seqIdx = 0;
    _phaseTimer.Start(_desc.Phases[phase].NextTime);
    SetBehaviourEnable(phase, true);
}

void PatternAiBehaviour::SetBehaviourEnable(int phase, bool enable) {
    for (const PatternAction& step : _desc.Phases[phase].Sequence) BehaviourOf(step).SetEnabled(enable);
}

void PatternAiBehaviour::ProgressNextSequence() {
    // Wraps around: three steps run as 0, 1, 2, 0.
    _seqIdx = (_seqIdx + 1) % static_cast<int>(_desc.Phases[_phaseIdx].Sequence.size());
}

bool PatternAiBehaviour::ReadyToAction() {
    if (_coolDownTimer.Active()) return false;
    if (BehaviourOf(CurrentStep()).ReadyToAction()) return true;
    // Moves on by one step per call and still answers no; the new step is asked at the next call.
    ProgressNextSequence();
    return false;
}

Routine PatternAiBehaviour::ProcessAction() {
    // Refers into the descriptor, so the cool-down below is that of the step that ran, even if the
    // phase changes meanwhile.
    const PatternAction& step = CurrentStep();
    co_yield BehaviourOf(step).ProcessAction();
    _coolDownTimer.Start(step.CoolDown);
    // An action that was cut short is tried again.
    if (Monster.CanAction()) ProgressNextSequence();
}

} // namespace halvek
