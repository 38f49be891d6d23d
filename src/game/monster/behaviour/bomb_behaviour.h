#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct BombBehaviour : MonsterBehaviour {
    static void Describe(Fields<BombBehaviour>& fields);

    float Range = 0.0f;
    std::vector<std::string> Targets;
    /// The fuse.
    float AttackBackSwingTime = 0.0f;
};

/// Kills the monster, without loot, once a target is near. The harm is done by its death behaviours.
class BombAiBehaviour : public MonsterAiBehaviour {
public:
    BombAiBehaviour(GameMonster& monster, const BombBehaviour& desc);

    void OnSpawned() override;
    bool IsActionRange() const override { return _isActionRange; }
    bool ReadyToAction() override { return _isActionRange && !_coolDownTimer.Active(); }
    Routine ProcessAction() override;

private:
    void UpdateAction() override { _isActionRange = _detectTargetTracker->AnyTargets(); }

    const BombBehaviour& _desc;
    Ref<TargetTracker> _detectTargetTracker;
    bool _isActionRange = false;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
