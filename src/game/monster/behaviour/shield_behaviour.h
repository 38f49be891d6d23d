#pragma once

#include "game/monster/behaviour/monster_behaviour.h"
#include "game/monster/due_timer.h"

namespace halvek {

struct ShieldBehaviour : MonsterBehaviour {
    static void Describe(Fields<ShieldBehaviour>& fields);

    /// The count-down to the break, which begins `CoolDown` after the spawn.
    float Duration = 0.0f;
    float CoolDown = 0.0f;
    Vector2 CountLabelOffset;
};

/// A shield that the monster arrives with, and that breaks after a time.
class ShieldAiBehaviour : public MonsterAiBehaviour {
public:
    ShieldAiBehaviour(GameMonster& monster, const ShieldBehaviour& desc)
        : MonsterAiBehaviour(monster), _desc(desc) {}

    void OnSpawned() override;

private:
    void UpdateAction() override;
    Routine ProcessShieldOff();

    const ShieldBehaviour& _desc;
    DueTimer _coolDownTimer;
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
