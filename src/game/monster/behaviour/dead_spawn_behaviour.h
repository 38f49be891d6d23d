#pragma once

#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct DeadSpawnBehaviour : MonsterBehaviour {
    static void Describe(Fields<DeadSpawnBehaviour>& fields);
    std::vector<int> GetMonsterResources() const override { return {MonsterId}; }

    int MonsterId = 0;
    std::string MonsterMovePattern;
    /// An offset for each new monster.
    std::vector<Vector3> MonsterSpawns;
};

/// Splits into other monsters when the monster dies.
class DeadSpawnAiBehaviour : public MonsterMonoBehaviour {
public:
    DeadSpawnAiBehaviour(GameMonster& monster, const DeadSpawnBehaviour& desc);

private:
    void OnDead();

    const DeadSpawnBehaviour& _desc;
};

} // namespace halvek
