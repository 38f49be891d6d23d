#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct MeleeBehaviour : MonsterBehaviour {
    static void Describe(Fields<MeleeBehaviour>& fields);

    std::vector<Vector2> Range;
    std::vector<std::string> Targets;
    /// Not read: every hit deals the monster's attack power.
    float AttackDamage = 0.0f;
    float AttackCoolDown = 0.0f;
    float AttackBackSwingTime = 0.0f;
    /// The full opening of a cone, in degrees, outside which the blow misses.
    std::optional<float> AngleRange;
    bool HoldOnTargeting = true;
};

/// Lunges at everything in a box in front of the monster.
class MeleeAiBehaviour : public MonsterAiBehaviour {
public:
    MeleeAiBehaviour(GameMonster& monster, const MeleeBehaviour& desc);

    void OnSpawned() override;
    bool IsActionRange() const override { return _isActionRange && _desc.HoldOnTargeting; }
    bool ReadyToAction() override { return _isActionRange && !_coolDownTimer.Active(); }
    Routine ProcessAction() override;
    void OnCoolDownMultiplierChanged(float prev, float current) override {
        RescaleCoolDown(_coolDownTimer, prev, current);
    }

private:
    void UpdateAction() override { CheckAttackRange(); }
    bool CheckAttackRange() { return _isActionRange = _targetTracker->AnyTargets(); }
    TargetTracker::TargetList OnPostSort(const TargetTracker::TargetList& targets);

    const MeleeBehaviour& _desc;
    Ref<TargetTracker> _targetTracker;
    /// The box's width and depth, as drawn for this object.
    Vector3 _range;
    bool _isActionRange = false;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
