#pragma once

#include "game/stage/level/level_descriptor.h"

namespace halvek {

/// One timed placement of a formation.
struct WaveSpawnUnit {
    float DueTime() const { return SpawnTime + SpawnDelay; }

    /// The index of the wave's entry that it came from.
    int GroupId = 0;
    float SpawnTime = 0.0f;
    float SpawnDelay = 0.0f;
    float ActionDelay = 0.0f;
    /// A monster stands at every sum of a base and a relative position.
    std::vector<Vector3> PositionBase;
    std::vector<Vector3> RelativePositions;
    /// Says which monster, and how it moves.
    std::shared_ptr<const WaveSpawnDescriptor> Descriptor;
};

/// The units of one entry of a wave.
struct WaveSpawnGroup {
    bool IsBoss() const { return SkipWave && MonsterCount == 1; }

    int MonsterCount = 0;
    bool SkipWave = false;
    std::vector<BuffItemDropDescriptor> ItemDrops;
    float CoolDownMultiplier = 1.0f;
    std::vector<WaveSpawnUnit> Spawns;
};

/// One wave, worked out and ready to play.
struct WaveSpawn {
    bool isSkipRush() const { return NextWaveTime > 0.0f; }

    int MonsterLevel = 0;
    int MonsterCount = 0;
    int AverageAppearMonsterCount = 0;
    std::vector<WaveSpawnGroup> SpawnGroups;
    std::vector<WaveMeteorSpawnDescriptor> MeteorSpawnGroups;
    float NextWaveTime = 0.0f;
};

} // namespace halvek
