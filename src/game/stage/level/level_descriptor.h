#pragma once

#include "engine/core/ordered_map.h"
#include "game/data/types/character_element.h"
#include "game/stage/level/spawn_descriptors.h"

#include <set>
#include <stdexcept>

namespace halvek {

struct TextAsset;

/// Thrown for a level that cannot be played as it is written.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes wave skips likelier in the waves before `Wave`.
struct WaveSkipProbabilityFactor {
    static void Describe(Fields<WaveSkipProbabilityFactor>& fields);

    int Wave = 0;
    float Probability = 0.0f;
};

/// Names one of an endless level's prepared waves.
struct EndlessWaveSpawnGroup {
    static constexpr int kPathsPerWave = 100000;

    static void Describe(Fields<EndlessWaveSpawnGroup>& fields);

    int Key() const { return static_cast<int>(Path + std::int64_t{Wave} * kPathsPerWave); }

    int Path = 0;
    int Wave = 0;
    /// Not read: all are equally likely.
    float Probability = 0.0f;
};

/// One volley of an endless wave's meteors, and the time until the next is picked.
struct WaveMeteorSpawnDescriptor {
    static void Describe(Fields<WaveMeteorSpawnDescriptor>& fields);

    /// Not read: all are equally likely.
    float Probability = 0.0f;
    float NextSpawnDelay = 0.0f;
    SpawnEntries SpawnGroupDescs;
};

struct MeteorDescriptor {
    static void Describe(Fields<MeteorDescriptor>& fields);

    std::vector<WaveMeteorSpawnDescriptor> Spawns;
};

/// One wave as a level file has it.
struct WaveDescriptor {
    static void Describe(Fields<WaveDescriptor>& fields);

    /// Empty keeps the background that is shown.
    std::string BackgroundImage;
    CharacterElement Element{};
    std::optional<float> MonsterHpMultiply;
    std::optional<float> ShootableHpMultiply;
    std::optional<float> CoreDamageMultiply;
    float MeteorSpeedMultiply = 0.0f;
    /// 0 or less stands for the player's stage number.
    int MobLv = 0;
    /// Above 0, the next wave starts after this long although monsters remain.
    float NextSpawnTime = 0.0f;
    float StartScrollScale = 0.0f;
    float StartScrollDuration = 0.0f;
    float ScrollScale = 0.0f;
    std::optional<SpawnEntries> Spawns;

    // Endless stages.
    int Distance = 0;
    std::optional<halvek::WaveSkipProbabilityFactor> WaveSkipProbabilityFactor;
    std::vector<EndlessWaveSpawnGroup> EndlessWaveSpawn;

    /// Horde stages: for each daily element, the waves that may stand in for this one.
    std::vector<std::vector<WaveDescriptor>> Candidates;

    // Part of the file format; the game does not read these.
    std::string Title;
    std::optional<float> Timeout;
    std::vector<int> BonusDistanceStep;
};

/// A level file: what a stage sends against the player.
struct LevelDescriptor {
    static void Describe(Fields<LevelDescriptor>& fields);

    /// Null when the text is missing or damaged.
    static std::shared_ptr<LevelDescriptor> LoadFromResource(const TextAsset& asset);
    static std::shared_ptr<LevelDescriptor> LoadFromResource(const std::string& fileName);

    /// Replaces each wave that has candidates by the day's.
    void GenerateHordeWave(int elementIndex, int elementSubIndex);

    /// Fills every wave from a prepared one, none of them twice within a block. Throws `LevelError`.
    void GenerateEndlessWave();
    /// The wave in which the player's best distance ends; the wave count when it lies beyond them all.
    int GetMaxEndlessWave() const;
    static const EndlessWaveSpawnGroup& PickEndlessWavePath(
        const std::set<int>& usedSet, const std::vector<EndlessWaveSpawnGroup>& endlessWaveSpawn);

    float StartScrollScale = 0.0f;
    OrderedMap<int, WaveDescriptor> WaveMap;
    std::vector<WaveDescriptor> Waves;
    /// An entry for each wave, or none at all.
    std::optional<std::vector<std::optional<MeteorDescriptor>>> Meteors;
};

} // namespace halvek
