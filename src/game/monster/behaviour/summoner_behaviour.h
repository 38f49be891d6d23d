#pragma once

#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct SummonerBehaviour : MonsterBehaviour {
    static void Describe(Fields<SummonerBehaviour>& fields);
    std::vector<int> GetMonsterResources() const override { return {MonsterId}; }

    int MonsterId = 0;
    std::string MonsterMovePattern;
    /// For each monster: its offset from the summoner, or two to draw between.
    std::vector<std::vector<Vector3>> MonsterSpawns;
    float CastTime = 0.0f;
    float CoolDown = 0.0f;
    /// It casts only while it has fewer, so a cast can take it past this. 0 is no limit.
    int MaxSummonCount = 0;
};

/// Calls more monsters onto the field. Its cool-down carries over into the object's next life.
class SummonerAiBehaviour : public MonsterAiBehaviour {
public:
    SummonerAiBehaviour(GameMonster& monster, const SummonerBehaviour& desc)
        : MonsterAiBehaviour(monster), _desc(desc) {}

    bool ReadyToAction() override;
    Routine ProcessAction() override;

private:
    void OnDisable() override { _summonedMonster.clear(); }
    void UpdateAction() override;

    const SummonerBehaviour& _desc;
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
    /// By instance id, since their objects are pooled and come back as others.
    std::vector<std::int64_t> _summonedMonster;
};

} // namespace halvek
