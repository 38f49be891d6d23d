/*
 * Loads levels from JSON and turns a loaded level into the one to be played. A horde stage swaps
 * its waves for one of their candidates, and an endless stage fills them from `WaveMap`. Both
 * rewrite `Waves` in place. The endless path finds how far the player has come, picks a prepared
 * wave not yet used in the block, and copies its entries with the wave's own drops. A `LevelError`
 * on the way leaves the waves before it already rewritten.
 */
#include "game/stage/level/level_descriptor.h"

#include "engine/core/format.h"
#include "engine/math/random.h"
#include "engine/reflect/fields.h"
#include "game/battle/game_context.h"
#include "game/data/settings/g.h"

namespace halvek {
namespace {

/// The drops that every entry of an endless wave gets: those of its own first entry.
std::vector<BuffItemDropDescriptor> EndlessDropsOf(const WaveDescriptor& wave, float skipBonus) {
    // A wave without `Spawns` simply has no drops, while a list that is present but empty is an
    // error.
    if (!wave.Spawns) return {};
    if (wave.Spawns->empty() || !wave.Spawns->front()) throw LevelError("an endless wave's Spawns are empty");

    std::vector<BuffItemDropDescriptor> drops = wave.Spawns->front()->DropItems;
    for (BuffItemDropDescriptor& drop : drops) {
        // The bonus raises a skip drop that the wave already lists, and adds none where it is
        // absent. A probability of 0.1 with a bonus of 0.2 becomes 0.3; nothing caps the sum here.
        if (drop.Name == BuffItemDropDescriptor::kSkipWave) drop.Probability += skipBonus;
    }
    return drops;
}

SpawnEntries CopyWithDrops(const SpawnEntries& entries, const std::vector<BuffItemDropDescriptor>& drops) {
    SpawnEntries copies;
    for (const auto& entry : entries) {
        if (!entry) throw LevelError("a spawn entry is null");
        // Several waves may draw on the same prepared one, so writing the drops through its shared
        // pointer would change it for all of them. The copy is shallow: nested `SpawnGroupDescs`
        // still point to the original entries.
        copies.push_back(std::make_shared<WaveSpawnDescriptor>(*entry));
        copies.back()->DropItems = drops;
    }
    return copies;
}

} // namespace

void WaveSkipProbabilityFactor::Describe(Fields<WaveSkipProbabilityFactor>& fields) {
    HALVEK_FIELDS(fields, Wave, Probability);
}

void EndlessWaveSpawnGroup::Describe(Fields<EndlessWaveSpawnGroup>& fields) {
    HALVEK_FIELDS(fields, Path, Wave, Probability);
}

void WaveMeteorSpawnDescriptor::Describe(Fields<WaveMeteorSpawnDescriptor>& fields) {
    HALVEK_FIELDS(fields, Probability, NextSpawnDelay, SpawnGroupDescs);
}

void MeteorDescriptor::Describe(Fields<MeteorDescriptor>& fields) {
    HALVEK_FIELDS(fields, Spawns);
}

void WaveDescriptor::Describe(Fields<WaveDescriptor>& fields) {
    HALVEK_FIELDS(fields, Title, BackgroundImage, Element, Timeout, Distance, BonusDistanceStep,
                  MonsterHpMultiply, ShootableHpMultiply, CoreDamageMultiply, MeteorSpeedMultiply, MobLv,
                  NextSpawnTime, StartScrollScale, StartScrollDuration, ScrollScale,
                  WaveSkipProbabilityFactor, Spawns, EndlessWaveSpawn, Candidates);
}

void LevelDescriptor::Describe(Fields<LevelDescriptor>& fields) {
    HALVEK_FIELDS(fields, StartScrollScale, WaveMap, Waves, Meteors);
}

std::shared_ptr<LevelDescriptor> LevelDescriptor::LoadFromResource(const TextAsset& asset) {
    return JsonAssetHelper::LoadFromJson<LevelDescriptor>(asset);
}

std::shared_ptr<LevelDescriptor> LevelDescriptor::LoadFromResource(const std::string& fileName) {
    return JsonAssetHelper::LoadFromJson<LevelDescriptor>(fileName + ".json");
}

void LevelDescriptor::GenerateHordeWave(int elementIndex, int elementSubIndex) {
    for (WaveDescriptor& wave : Waves) {
        if (elementIndex < 0 || elementIndex >= std::ssize(wave.Candidates)) continue;
        const std::vector<WaveDescriptor>& choices = wave.Candidates[elementIndex];
        if (choices.empty()) continue;

        const auto count = std::ssize(choices);
        // Folds an index of either sign into the list: with 3 choices, 7 gives 1, and -1 gives (-1
        // + 3) % 3 = 2.
        WaveDescriptor chosen = choices[(elementSubIndex % count + count) % count];
        // Keeps the candidates on the replacement, so that a later call can choose again. The copy
        // must be made first, because `choices` lives in this list.
        chosen.Candidates = std::move(wave.Candidates);
        wave = std::move(chosen);
    }
}

int LevelDescriptor::GetMaxEndlessWave() const {
    std::int64_t distance = 0;
    int index = 0;
    for (; index < std::ssize(Waves); ++index) {
        distance += Waves[index].Distance;
        // A best distance exactly at a wave's end counts as reaching the next. With waves of 100
        // and a best of 200, the sums 100 and 200 pass and 300 stops at index 2.
        if (distance > G::GameContext().EndlessMaxDistance) break;
    }
    return index;
}

void LevelDescriptor::GenerateEndlessWave() {
    const int blockLength = G::GameSettings().EndlessWaveCount;
    if (blockLength <= 0) throw LevelError("EndlessWaveCount must be above 0");

    const int reached = GetMaxEndlessWave();
    // Keeps its default `Wave` of 0, and so gives no wave a bonus, when the best distance lies
    // beyond the level or the reached wave has no factor.
    WaveSkipProbabilityFactor skipFactor;
    if (reached < std::ssize(Waves))
        skipFactor = Waves[reached].WaveSkipProbabilityFactor.value_or(skipFactor);

    std::set<int> used;
    for (int i = 0; i < std::ssize(Waves); ++i) {
        if (i % blockLength == 0) used.clear();
        // Every block picks from the lists of the first one: with a block length of 10, wave 23
        // uses the list of wave 3.
        const int key = PickEndlessWavePath(used, Waves[i % blockLength].EndlessWaveSpawn).Key();
        used.insert(key);

        const WaveDescriptor* prepared = WaveMap.Find(key);
        if (!prepared || !prepared->Spawns) throw LevelError(Format("WaveMap has no spawns for {0}", key));

        const float skipBonus = i < skipFactor.Wave ? skipFactor.Probability : 0.0f;
        // The wave's own drops are read before its `Spawns` are replaced. The new entries carry
        // the raised drops, so a second run would add the bonus again.
        Waves[i].Spawns = CopyWithDrops(*prepared->Spawns, EndlessDropsOf(Waves[i], skipBonus));
        Waves[i].ScrollScale = prepared->ScrollScale;
    }
}

const EndlessWaveSpawnGroup& LevelDescriptor::PickEndlessWavePath(
    const std::set<int>& usedSet, const std::vector<EndlessWaveSpawnGroup>& endlessWaveSpawn) {
    std::vector<const EndlessWaveSpawnGroup*> unused;
    for (const EndlessWaveSpawnGroup& group : endlessWaveSpawn) {
        if (!usedSet.contains(group.Key())) unused.push_back(&group);
    }
    if (unused.empty()) throw LevelError("an endless wave has no prepared wave left to pick");
    // Refers into the caller's list, and is valid only as long as that list is.
    return *unused[Random::Range(0, static_cast<int>(unused.size()))];
}

} // namespace halvek
