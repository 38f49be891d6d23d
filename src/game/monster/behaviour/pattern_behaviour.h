#pragma once

#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct PatternAction {
    static void Describe(Fields<PatternAction>& fields) { HALVEK_FIELDS(fields, BehaviourIndex, CoolDown); }

    /// Counts only the sub-behaviours that could be built.
    int BehaviourIndex = 0;
    float CoolDown = 0.0f;
};

struct PaternPhase {
    static void Describe(Fields<PaternPhase>& fields) {
        HALVEK_FIELDS(fields, Sequence, NextHpPercent, NextTime, NextMovePattern, NextPhaseEffect);
    }

    std::vector<PatternAction> Sequence;
    /// The phase ends at this share of HP, or after this time; 0 is never.
    float NextHpPercent = 0.0f;
    float NextTime = 0.0f;
    /// Both begin as the phase ends.
    std::string NextMovePattern;
    std::string NextPhaseEffect;
};

struct PatternBehaviour : MonsterBehaviour {
    static void Describe(Fields<PatternBehaviour>& fields);
    std::vector<int> GetMonsterResources() const override;
    std::vector<std::string> GetPrefabResources() const override;
    std::vector<std::string> GetParticleResources() const override;

    std::vector<std::shared_ptr<IMonsterBehaviour>> Behaviours;
    std::vector<PaternPhase> Phases;
};

/// Runs other behaviours in a fixed rotation that changes with time or wounds. To the monster it is one
/// behaviour: those inside it are not told of spawns.
class PatternAiBehaviour : public MonsterAiBehaviour {
public:
    PatternAiBehaviour(GameMonster& monster, const PatternBehaviour& desc);

    void OnSpawned() override;
    void FixedUpdate() override;
    bool IsActionRange() const override { return BehaviourOf(CurrentStep()).IsActionRange(); }
    /// Passes over a step that is not ready.
    bool ReadyToAction() override;
    Routine ProcessAction() override;

private:
    void UpdateAction() override;
    bool IsPhaseOver() const;
    void EnterPhase(int phase);
    void SetBehaviourEnable(int phase, bool enable);
    void ProgressNextSequence();

    const PatternAction& CurrentStep() const { return _desc.Phases[_phaseIdx].Sequence[_seqIdx]; }
    MonsterAiBehaviour& BehaviourOf(const PatternAction& step) const {
        return *_aiBehaviours[step.BehaviourIndex];
    }

    const PatternBehaviour& _desc;
    std::vector<std::unique_ptr<MonsterAiBehaviour>> _aiBehaviours;
    int _phaseIdx = 0;
    int _seqIdx = 0;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
    ActiveTimer _phaseTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
