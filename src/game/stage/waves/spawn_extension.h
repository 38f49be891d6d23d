#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "game/stage/level/wave_spawn.h"

#include <string_view>

namespace halvek {
class GameController;
class LevelAnalyzer;
class Object;
class SkeletonDataAsset;
struct Monster;
} // namespace halvek

/// Fills the pools for a stage, and puts its monsters and meteors on the field.
namespace halvek::SpawnExtension {

/// The analysis must outlive these two routines.
Routine ProcessLoadSpawnPool(GameController& controller, const LevelAnalyzer& analyzer);
/// Builds a template for each kind of monster that is not pooled yet.
Routine ProcessLoadMonster(GameController& controller, const LevelAnalyzer& analyzer);
/// An inactive monster under the pool of battle objects, wearing the skeleton of character `cid`.
Ref<Object> BuildMonsterPrefab(GameController& controller, const Monster& row, int cid,
                               std::shared_ptr<SkeletonDataAsset> model);
void AddToSpawnPool(std::string_view poolName, const std::string& folder, const std::string& name, int count);

/// Empty for a kind that has no row or is not pooled. A kind that has a row but no template is also reported
/// as an error: the level preloads only what its monsters' descriptors list in `GetMonsterResources`.
Ref<Object> GetMonsterPrefab(int id);
/// Whether the kind has a template in the pool already.
bool IsMonsterPooled(int id);

/// Returns the instance ids.
std::vector<std::int64_t> SpawnMonsters(GameController& controller, const WaveSpawnUnit& spawnInfo,
                                        const WaveSpawnGroup& spawnGroup, int mobLevel);
/// Marks the places at which the unit is about to appear.
void SpawnDelayEffect(const WaveSpawnUnit& spawnInfo);

/// Warns of meteors, then sends them. Stopping the routine takes its warnings away.
Routine ProcessMeteorSpawn(GameController& controller, std::vector<Vector3> positionBase,
                           std::vector<Vector3> relativePositions, float damageMultiplier,
                           float speedMultiplier);
/// The units of one entry of a meteor volley.
std::vector<WaveSpawnUnit> BuildWaveSpawnDescriptor(
    const std::shared_ptr<const WaveSpawnDescriptor>& descriptor);

} // namespace halvek::SpawnExtension
