#pragma once

#include "game/stage/level/wave_spawn.h"

namespace halvek {

class IStage;
struct Monster;

/// Turns a level's waves into timed spawn units, and counts what must be pooled before they are played.
class LevelAnalyzer {
public:
    /// The most positions that one entry may come to.
    static constexpr int kMostPositions = 10'000;

    /// `argStage` gives the numbered spawn groups, and may be null. Throws `LevelError`.
    LevelAnalyzer(const LevelDescriptor& desc, const IStage* argStage);

    /// The units of one entry, through any spawn groups that it refers to. Throws `LevelError`.
    static std::vector<WaveSpawnUnit> BuildWaveSpawnDescriptor(
        const std::shared_ptr<const WaveSpawnDescriptor>& descriptor, int groupId, const IStage* argStage);

    /// Appends what a monster needs, with all that it summons and splits into.
    static void BuildPreloadList(const Monster& monster, std::vector<int>& monsterIds,
                                 std::vector<std::string>& prefabNames,
                                 std::vector<std::string>& particleNames, int depth);

    /// An estimate of how many of a wave's monsters are on the field at once.
    static int CalcAverageAppearMonsterCount(const WaveDescriptor& wave, int waveMonsterCount);

    int TotalMonsterCount = 0;
    int AverageAppearMonsterCount = 0;
    /// The most that any one wave needs of each.
    OrderedMap<int, int> TotalMonsterAssetCount;
    OrderedMap<std::string, int> TotalPrefabCount;
    OrderedMap<std::string, int> TotalParticleCount;
    std::vector<WaveSpawn> WaveSpawns;

private:
    void BuildWaveSpawn(WaveSpawn& waveSpawn, const WaveDescriptor& waveDesc);
    void AddMonsterAssetCount(const OrderedMap<int, int>& waveCounts);
    void AddPrefabCount(const OrderedMap<std::string, int>& waveCounts);
    void AddParticleCount(const OrderedMap<std::string, int>& waveCounts);
};

} // namespace halvek
