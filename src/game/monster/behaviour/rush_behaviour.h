#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct RushBehaviour : MonsterBehaviour {
    static void Describe(Fields<RushBehaviour>& fields);

    /// Half the box's width and depth.
    Vector2 Range;
    Vector2 Offset;
    std::vector<std::string> Targets;
    /// Not read: every hit deals the monster's attack power.
    float AttackDamage = 0.0f;
    float AttackCoolDown = 0.0f;
    /// At 1 the run-up takes a second, and so does the way back.
    float AttackSpeed = 0.0f;
};

/// Backs up, runs into a target and trots back. Its cool-down carries over into the object's next life.
class RushAiBehaviour : public MonsterAiBehaviour {
public:
    RushAiBehaviour(GameMonster& monster, const RushBehaviour& desc);

    bool IsActionRange() const override { return _isActionRange; }
    bool ReadyToAction() override { return _isActionRange && !_coolDownTimer.Active(); }
    Routine ProcessAction() override;

private:
    void UpdateAction() override { _isActionRange = _targetTracker->AnyTargets(); }
    Routine ProcessDash(float velocity, float duration, EaseType ease) {
        return AttackReach::Dash(Monster, velocity, duration / _desc.AttackSpeed, ease);
    }

    const RushBehaviour& _desc;
    Ref<TargetTracker> _targetTracker;
    /// The monster's own.
    Ref<Targetable> _target;
    bool _isActionRange = false;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
