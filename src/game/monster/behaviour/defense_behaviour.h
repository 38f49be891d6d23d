#pragma once

#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct DefenseBehaviour : MonsterBehaviour {
    static void Describe(Fields<DefenseBehaviour>& fields);

    float Duration = 0.0f;
    float CoolDown = 0.0f;
    /// Not read.
    float ArmorPlus = 0.0f;
};

/// Stops now and then to take cover. Should the cover be broken, the monster stands dazed for the rest of
/// that time.
class DefenseAiBehaviour : public MonsterAiBehaviour {
public:
    DefenseAiBehaviour(GameMonster& monster, const DefenseBehaviour& desc)
        : MonsterAiBehaviour(monster), _desc(desc) {}

    void OnSpawned() override { _coolDownTimer.Start(_desc.CoolDown); }
    bool ReadyToAction() override { return !_coolDownTimer.Active(); }
    Routine ProcessAction() override;

private:
    const DefenseBehaviour& _desc;
    ActiveTimer _stanceTimer{TimerUpdateType::FixedUpdate};
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

struct PenetrationResistBehaviour : MonsterBehaviour {
    static void Describe(Fields<PenetrationResistBehaviour>& fields);

    float TakenDamageRate = 0.0f;
};

/// A hide that stops piercing bullets.
class PenetrationResistAiBehaviour : public MonsterMonoBehaviour {
public:
    PenetrationResistAiBehaviour(GameMonster& monster, const PenetrationResistBehaviour& desc);
};

} // namespace halvek
