#pragma once

#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct StealthBehaviour : MonsterBehaviour {
    static void Describe(Fields<StealthBehaviour>& fields);

    /// Each loss of this share of its HP sends it into hiding.
    float CastHpPercent = 0.0f;
    float CastTime = 0.0f;
    float Duration = 0.0f;
};

/// Burrows or fades out of reach for a while when it has been hurt.
class StealthAiBehaviour : public MonsterAiBehaviour {
public:
    StealthAiBehaviour(GameMonster& monster, const StealthBehaviour& desc);

    void OnSpawned() override { _accumHp = 0; }
    bool ReadyToAction() override;
    Routine ProcessAction() override;

private:
    void OnDamaged(float damaged) { _accumHp += FloorToInt(damaged); }
    void SetHidden(bool hidden);
    void ShowShadow(bool shown);

    const StealthBehaviour& _desc;
    std::int64_t _accumHp = 0;
};

} // namespace halvek
