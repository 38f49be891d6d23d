#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct ChargeRushBehaviour : MonsterBehaviour {
    static void Describe(Fields<ChargeRushBehaviour>& fields);

    std::vector<Vector2> Range;
    std::vector<std::string> Targets;
    float CoolDown = 0.0f;
    float ChargeDuration = 0.0f;
    bool RushMove = false;
    /// How far short of the target the rush stops.
    float RushOffset = 0.0f;
    float RushInDuration = 0.0f;
    float RushOutDuration = 0.0f;
    int ActionCount = 0;
    float ActionDelay = 0.0f;
    /// What it needs is not preloaded on its account.
    std::shared_ptr<IMonsterBehaviour> Behaviour;
};

/// Glows red with rage, perhaps rushes in, lets another behaviour act several times over, and withdraws.
class ChargeRushAiBehaviour : public MonsterAiBehaviour {
public:
    ChargeRushAiBehaviour(GameMonster& monster, const ChargeRushBehaviour& desc);

    void OnSpawned() override;
    bool IsActionRange() const override { return _isActionRange; }
    bool ReadyToAction() override { return _isActionRange; }
    Routine ProcessAction() override;

private:
    void UpdateAction() override { CheckAttackRange(); }
    void CheckAttackRange() { _isActionRange = !_coolDownTimer.Active() && _targetTracker->AnyTargets(); }
    Routine ProcessChargeAction(Ref<Targetable> target);
    Routine ProcessRush(float velocity, float duration) {
        return AttackReach::Dash(Monster, velocity, duration, EaseType::Linear);
    }
    void CalmDown();

    const ChargeRushBehaviour& _desc;
    Ref<TargetTracker> _targetTracker;
    /// Never stepped nor told of spawns: it only acts.
    std::unique_ptr<MonsterAiBehaviour> _aiBehaviour;
    /// The monster's own.
    Ref<Targetable> _target;
    bool _isActionRange = false;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
