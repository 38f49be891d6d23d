#pragma once

#include "game/monster/boss/announcement_actions.h"
#include "game/monster/boss/monster_pattern_behaviour.h"

namespace halvek {

/// Holds an animation still for `Duration`, from `Delay` after its start.
struct AnimationTimePause {
    static void Describe(Fields<AnimationTimePause>& fields) { HALVEK_FIELDS(fields, Delay, Duration); }

    float Delay = 0.0f;
    float Duration = 0.0f;
};

/// One beat of a boss fight: some actions, an animation and a sound, and what may come next.
struct SequencePatternItem {
    static void Describe(Fields<SequencePatternItem>& fields);

    std::vector<std::string> Actions;
    std::vector<BalloonTextPattern> Texts;
    std::shared_ptr<WarningSplashAction> Warning;
    float Duration = 0.0f;
    /// Items by index. One listed twice is twice as likely.
    std::vector<int> NextPatterns;
    /// What follows an early end, when that differs.
    std::optional<std::vector<int>> CancelPatterns;
    /// Not read.
    std::optional<int> FaintPattern;
    std::string Animation;
    float AnimationTimeScale = 1.0f;
    float AnimationTimeSkip = 0.0f;
    halvek::AnimationTimePause AnimationTimePause;
    std::string Sound;
    float SoundDelay = 0.0f;
    /// Runs in a row.
    int IterationCount = 0;
    /// Starts in one life, and the rest after each. An item past either is chosen only for want of another.
    std::optional<int> MaxCount;
    std::optional<float> CoolDown;
};

/// A phase opens with the item `Pattern`, and holds down to the share `HpPercent` of the boss's HP.
struct SequencePhaseItem {
    static void Describe(Fields<SequencePhaseItem>& fields) { HALVEK_FIELDS(fields, Pattern, HpPercent); }

    int Pattern = 0;
    float HpPercent = 0.0f;
};

struct SequencePattern : MonsterPattern {
    static void Describe(Fields<SequencePattern>& fields);

    std::vector<SequencePatternItem> Sequence;
    std::vector<SequencePhaseItem> Phases;
};

struct SequencePatternItemState {
    static constexpr int kUnlimited = -1;

    /// Starts left.
    int Counts = kUnlimited;
    ActiveTimer CoolDownTimer{TimerUpdateType::FixedUpdate};
    /// The item's own balloon and warning.
    std::vector<std::unique_ptr<MonsterActionBehaviour>> SubActions;
};

/// Plays a boss's script: item after item, each choosing its successor by chance, with a jump to another
/// part of the script whenever the boss's HP has entered another phase.
class SequencePatternBehaviour : public MonsterPatternBehaviour {
public:
    struct IndexMarker {
        int Index = 0;
        /// Runs left.
        int IterationCount = 0;
    };

    SequencePatternBehaviour(GameMonster& monster, const SequencePattern& desc,
                             const MonsterActionMap& actions);

    void OnSpawned() override;
    void OnDespawned() override;
    Routine Process() override;

    int phase() const { return _phaseIdx; }
    int item() const { return _indexMarker.Index; }

private:
    using Names = std::vector<std::string>;
    using Call = void (MonsterActionBehaviour::*)();
    using Test = bool (MonsterActionBehaviour::*)() const;

    void CheckDescriptor() const;
    void BuildSubActions(int index);

    Routine ProcessActionBehaviour(int index);
    void StopItem(int index);
    bool CheckStopCondition(const SequencePatternItem& item);
    bool CheckPhaseCondition();
    void OnPhaseChanged();

    MonsterActionBehaviour* FindAction(const std::string& name) const;
    /// Both stop at a name that has no runtime, which `DoReturnActions` takes for a yes.
    void DoActions(const Names& names, Call call) const;
    bool DoReturnActions(const Names& names, Test test) const;
    void DoSubActions(int index, Call call) const;
    void DoEveryAction(Call call) const;

    void DecreasePatternCount(int index);
    void ActivatePatternCoolDown(int index);
    bool IsValidPattern(int index) const { return _patternItemStates[index].Counts != 0; }
    int GetValidNextPattern(const std::vector<int>& candidates) const;
    IndexMarker CreateIndexMarker(int index) const { return {index, _desc.Sequence[index].IterationCount}; }

    const SequencePattern& _desc;
    const MonsterActionMap& _actions;
    int _phaseIdx = 0;
    IndexMarker _indexMarker;
    std::vector<SequencePatternItemState> _patternItemStates;
    /// Descriptors made for the items' `Texts`.
    std::vector<std::unique_ptr<BalloonTextAction>> _balloons;
};

} // namespace halvek
