/*
 * Flattens a level's nested spawn entries into spawn units and works out how much to pool for
 * them. For each wave the constructor expands the entries through EntryExpansion, checks the
 * meteor volleys, and lets BuildWaveSpawn count with WaveNeeds, which asks PreloadWalk for all
 * that a monster brings. Monster totals are summed over the waves, but pool sizes keep the largest
 * wave. Malformed data throws LevelError, while an unknown spawn group or monster is logged and
 * skipped.
 */
#include "game/stage/level/level_analyzer.h"

#include "engine/core/format.h"
#include "foundation/util/common_util.h"
#include "foundation/util/debug.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/g.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/monster.h"

#include <algorithm>

namespace halvek {
namespace {

constexpr int kDeepestSummon = 100;
/// How long a monster is taken to live when estimating how many are on the field.
constexpr float kAssumedLifeSeconds = 5.0f;

using Entry = std::shared_ptr<const WaveSpawnDescriptor>;

// The limit itself is allowed: 10,000 passes and 10,001 throws. The 64-bit argument lets callers
// multiply first and check afterwards.
void RequireFewEnough(std::int64_t positions) {
    if (positions > LevelAnalyzer::kMostPositions) throw LevelError("a spawn entry has too many positions");
}

/// Where number `n` of `count` stands when they are spread over `extent`.
float GridCoordinate(int n, int count, float extent) {
    // Centred on zero with both ends included: three over an extent of 10 stand at -5, 0 and 5. A
    // single one stands at 0, which also avoids dividing by zero.
    return count > 1 ? -extent / 2.0f + static_cast<float>(n) * extent / static_cast<float>(count - 1) : 0.0f;
}

std::vector<Vector3> BuildGrid(const WaveSpawnDescriptor& entry) {
    // Numbers that Count leaves out stay 1, so an entry without Count gets a single place at the
    // centre.
    std::array<int, 3> counts{1, 1, 1};
    if (entry.Count) {
        if (entry.Count->size() > counts.size()) throw LevelError("a Count has more than three numbers");
        std::ranges::copy(*entry.Count, counts.begin());
    }
    // A zero or negative number is no error: the unit exists but has no positions.
    if (std::ranges::min(counts) <= 0) return {};

    std::int64_t total = 1;
    // Checked after each factor, so the total is at most 10,000 before the next one, and its
    // product with an int fits in 64 bits. Counts of 200 and 100 already throw at the second step,
    // before any place is built.
    for (const int count : counts) RequireFewEnough(total *= count);

    const auto [columns, rows, layers] = counts;
    std::vector<Vector3> grid;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            for (int layer = 0; layer < layers; ++layer) {
                // The axes do not follow the order of Count: its second number runs along z and
                // its third along y.
                const Vector3 place(GridCoordinate(column, columns, entry.SpawnRange.x),
                                    GridCoordinate(layer, layers, entry.SpawnRange.y),
                                    GridCoordinate(row, rows, entry.SpawnRange.z));
                // The offset is drawn anew for each place, so expanding the same entry twice can
                // give different grids.
                grid.push_back(place +
                               CommonUtil::RandomVector3Range(-entry.PositionDelta, entry.PositionDelta));
            }
        }
    }
    return grid;
}

std::int64_t PositionCountOf(const WaveSpawnUnit& unit) {
    return std::ssize(unit.PositionBase) * std::ssize(unit.RelativePositions);
}

/// Moves a spawn group's unit to the times and places of the entry that refers to the group.
void ShiftUnit(WaveSpawnUnit& unit, const WaveSpawnDescriptor& by) {
    unit.SpawnTime += by.SpawnTime;
    unit.SpawnDelay += by.SpawnDelay;
    unit.ActionDelay += by.ActionDelay;

    // Checked before the list is built, so that an oversized product is never allocated.
    RequireFewEnough(std::ssize(by.PositionRange) * std::ssize(unit.PositionBase));
    std::vector<Vector3> combined;
    for (const Vector3& outer : by.PositionRange) {
        // Each outer place gets a full copy of the inner ones: 2 outer and 3 inner places make 6.
        // RelativePositions is left alone, so the grid keeps its shape around each of them.
        for (const Vector3& inner : unit.PositionBase) combined.push_back(outer + inner);
    }
    unit.PositionBase = std::move(combined);
}

/// Follows an entry through the spawn groups that it refers to.
class EntryExpansion {
public:
    EntryExpansion(int groupId, const IStage* stage) : _groupId(groupId), _stage(stage) {}

    std::vector<WaveSpawnUnit> Expand(const Entry& entry) {
        if (!entry) throw LevelError("a spawn entry is null");
        if (entry->PositionRange.empty()) throw LevelError("a spawn entry has no PositionRange");

        // A group found through the stage wins over one named in SpawnGroup. An entry with neither
        // is a plain one and yields its own single unit.
        auto group = _stage ? _stage->GetSpawnGroup(entry->StageSpawnGroup) : nullptr;
        if (!group && entry->SpawnGroup.empty()) return {OwnUnit(entry)};
        // A name that is not found yields no units, so the rest of the level can still be built.
        if (!group) group = SpawnGroupDetailDescriptor::GetData(entry->SpawnGroup);
        if (group) return ExpandGroup(*group, *entry);

        Debug::LogErrorFormat("해당 SpawnGroup을 찾을 수 없습니다.: {0}", entry->SpawnGroup);
        return {};
    }

private:
    WaveSpawnUnit OwnUnit(const Entry& entry) const {
        WaveSpawnUnit unit{_groupId,
                           entry->SpawnTime,
                           entry->SpawnDelay,
                           entry->ActionDelay,
                           entry->PositionRange,
                           BuildGrid(*entry),
                           entry};
        RequireFewEnough(PositionCountOf(unit));
        return unit;
    }

    std::vector<WaveSpawnUnit> ExpandGroup(const SpawnGroupDetailDescriptor& group,
                                           const WaveSpawnDescriptor& referrer) {
        // Compared by address against the groups still being expanded, which stops endless
        // recursion.
        if (std::ranges::count(_open, &group) > 0) {
            throw LevelError(Format("the spawn group {0} contains itself", group.Id()));
        }
        _open.push_back(&group);
        std::vector<WaveSpawnUnit> units;
        std::int64_t positions = 0;
        for (const auto& member : group.Spawns) {
            for (WaveSpawnUnit& unit : Expand(member)) {
                // Nested groups add up, as the inner referrer shifts the unit first and the outer
                // one afterwards. A unit at 1 s, referred to at 3 s by an entry in a group that is
                // itself referred to at 10 s, spawns at 14 s.
                ShiftUnit(unit, referrer);
                // A unit without positions counts as one, so this limits the number of units as
                // well as their places.
                RequireFewEnough(positions += std::max<std::int64_t>(PositionCountOf(unit), 1));
                units.push_back(std::move(unit));
            }
        }
        _open.pop_back();
        return units;
    }

    int _groupId;
    const IStage* _stage;
    // The chain of groups now being expanded, outermost first. A group leaves it when done, so it
    // may be used twice side by side, but not inside itself.
    std::vector<const SpawnGroupDetailDescriptor*> _open;
};

WaveSpawnGroup BuildSpawnGroup(const Entry& entry, int groupId, const IStage* stage) {
    if (!entry) throw LevelError("a spawn entry is null");
    WaveSpawnGroup group{0, entry->SkipWave, entry->DropItems, entry->CoolDownMultiplier, {}};

    // Members take the group's id and give only their units; SkipWave, DropItems and
    // CoolDownMultiplier come from the outer entry.
    const auto add = [&](const Entry& member) {
        std::ranges::move(LevelAnalyzer::BuildWaveSpawnDescriptor(member, groupId, stage),
                          std::back_inserter(group.Spawns));
    };
    // With a list of members, the outer entry itself spawns nothing.
    if (entry->SpawnGroupDescs.empty()) add(entry);
    for (const auto& member : entry->SpawnGroupDescs) add(member);
    return group;
}

/// Volleys are built while the wave is played, so their faults must be found now.
void CheckMeteorGroups(const std::vector<WaveMeteorSpawnDescriptor>& groups) {
    for (const WaveMeteorSpawnDescriptor& group : groups) {
        // Written as a negation so that NaN is refused too.
        if (!(group.NextSpawnDelay > 0.0f))
            throw LevelError("a meteor group's NextSpawnDelay must be above 0");
        // The units are thrown away; the call is made for the LevelError that it may raise.
        for (const auto& entry : group.SpawnGroupDescs) EntryExpansion(0, nullptr).Expand(entry);
    }
}

/// Gathers the resources of a monster and of those it brings, without going round in circles.
class PreloadWalk {
public:
    PreloadWalk(std::vector<int>& monsters, std::vector<std::string>& prefabs,
                std::vector<std::string>& particles)
        : _monsters(monsters), _prefabs(prefabs), _particles(particles) {}

    void Visit(const Monster& monster, int depth) {
        if (depth > kDeepestSummon || std::ranges::count(_path, monster.Id) > 0) {
            Debug::LogErrorFormat("순환 참조 오류 발생, {0}", monster.Id);
            return;
        }
        // Not a set: a monster reached by two branches is listed twice, and WaveNeeds counts it
        // twice.
        _monsters.push_back(monster.Id);
        _path.push_back(monster.Id);
        for (const auto& behaviour : monster.Behaviours) VisitResource(behaviour.get(), depth);
        for (const auto& action : monster.Actions) VisitResource(action.get(), depth);
        _path.pop_back();
    }

private:
    void VisitResource(const IMonsterResource* resource, int& depth) {
        if (!resource) return;
        const auto isNamed = [](const std::string& name) { return !name.empty(); };
        std::ranges::copy_if(resource->GetPrefabResources(), std::back_inserter(_prefabs), isNamed);
        std::ranges::copy_if(resource->GetParticleResources(), std::back_inserter(_particles), isNamed);

        for (const int id : resource->GetMonsterResources()) {
            // The meteor is pooled as a prefab, so it is neither listed as a monster nor followed
            // further.
            if (id == G::GameSettings().MeteorMonsterId) {
                _prefabs.push_back(G::GameSettings().MeteorPrefab);
            } else if (const auto row = Monster::GetData(id)) {
                Visit(*row, ++depth);
            } else {
                Debug::LogErrorFormat("몬스터 정의를 찾을 수 없습니다, {0}", id);
            }
        }
    }

    std::vector<int>& _monsters;
    std::vector<std::string>& _prefabs;
    std::vector<std::string>& _particles;
    // The monsters from the first one down to the present one. A chain from 1 to 2 and back to 1
    // is logged and cut at the second 1.
    std::vector<int> _path;
};

/// What one wave needs pooled.
struct WaveNeeds {
    /// Returns how many monsters the unit brings.
    int Add(const WaveSpawnUnit& unit) {
        const WaveSpawnDescriptor& entry = *unit.Descriptor;
        if (entry.MonsterId == G::GameSettings().MeteorMonsterId) {
            ++prefabs[G::GameSettings().MeteorPrefab];
            // Meteors are pooled but stay out of the monster count.
            return 0;
        }
        const auto row = Monster::GetData(entry.MonsterId);
        if (!row) {
            Debug::LogErrorFormat("몬스터 정의를 찾을 수 없습니다, {0}", entry.MonsterId);
            return 0;
        }
        if (!entry.Count) throw LevelError("a monster entry has no Count");

        std::vector<int> ids;
        std::vector<std::string> prefabNames;
        std::vector<std::string> particleNames;
        LevelAnalyzer::BuildPreloadList(*row, ids, prefabNames, particleNames, 0);

        const int count = static_cast<int>(PositionCountOf(unit));
        // Each listing is multiplied by the unit's places: an id listed twice for a unit with 4
        // places adds 8. The returned count leaves summoned monsters out.
        for (const int id : ids) monsters[id] += count;
        for (const std::string& name : prefabNames) prefabs[name] += count;
        for (const std::string& name : particleNames) particles[name] += count;
        return count;
    }

    OrderedMap<int, int> monsters;
    OrderedMap<std::string, int> prefabs;
    OrderedMap<std::string, int> particles;
};

template <class Key>
void KeepLargest(OrderedMap<Key, int>& totals, const OrderedMap<Key, int>& counts) {
    // Waves share the pools, so the largest need is enough: waves needing 5, 8 and 3 of one prefab
    // give 8, not 16.
    for (const auto& [key, count] : counts) totals[key] = std::max(totals.Get(key), count);
}

} // namespace

LevelAnalyzer::LevelAnalyzer(const LevelDescriptor& desc, const IStage* argStage) {
    if (desc.Waves.empty()) throw LevelError("the level has no Waves");
    // The two lists are matched by index, so Meteors may be longer, its surplus being ignored, but
    // not shorter. A null element means a wave without meteors.
    if (desc.Meteors && desc.Meteors->size() < desc.Waves.size())
        throw LevelError("Meteors is shorter than Waves");

    std::int64_t averageSum = 0;
    for (std::size_t i = 0; i < desc.Waves.size(); ++i) {
        const WaveDescriptor& wave = desc.Waves[i];
        if (!wave.Spawns) throw LevelError("a wave has no Spawns");

        WaveSpawn& spawn = WaveSpawns.emplace_back();
        // Without a level of its own, the wave takes the player's current stage number.
        spawn.MonsterLevel = wave.MobLv > 0 ? wave.MobLv : UserManager::curStageNo().Value();
        spawn.NextWaveTime = wave.NextSpawnTime;
        for (int id = 0; const auto& entry : *wave.Spawns) {
            spawn.SpawnGroups.push_back(BuildSpawnGroup(entry, id++, argStage));
        }
        if (desc.Meteors && (*desc.Meteors)[i]) spawn.MeteorSpawnGroups = (*desc.Meteors)[i]->Spawns;
        CheckMeteorGroups(spawn.MeteorSpawnGroups);

        BuildWaveSpawn(spawn, wave);
        averageSum += spawn.AverageAppearMonsterCount;
    }
    // Integer division drops the fraction: averages of 4, 5 and 5 give 4. The check for empty
    // Waves keeps the divisor above zero.
    AverageAppearMonsterCount = static_cast<int>(averageSum / std::ssize(WaveSpawns));
}

std::vector<WaveSpawnUnit> LevelAnalyzer::BuildWaveSpawnDescriptor(const Entry& descriptor, int groupId,
                                                                   const IStage* argStage) {
    return EntryExpansion(groupId, argStage).Expand(descriptor);
}

void LevelAnalyzer::BuildPreloadList(const Monster& monster, std::vector<int>& monsterIds,
                                     std::vector<std::string>& prefabNames,
                                     std::vector<std::string>& particleNames, int depth) {
    // The lists are appended to, not cleared, so a caller can gather several monsters in them.
    PreloadWalk(monsterIds, prefabNames, particleNames).Visit(monster, depth);
}

int LevelAnalyzer::CalcAverageAppearMonsterCount(const WaveDescriptor& wave, int waveMonsterCount) {
    if (!wave.Spawns || wave.Spawns->empty()) return 0;

    const auto entries = static_cast<float>(wave.Spawns->size());
    // The entries must not be null here; the constructor has already refused such waves in
    // BuildSpawnGroup.
    const float latest = std::ranges::max(*wave.Spawns, {}, &WaveSpawnDescriptor::SpawnTime)->SpawnTime;
    const float interval = latest / entries;
    // Five entries, the latest at 10 s, come 2 s apart, so 2.5 of them overlap; with 20 monsters
    // in the wave, that is 2.5 * 20 / 5 = 10. If all spawn at 0 s, the overlap is taken as 1.
    const float overlap = interval == 0.0f ? 1.0f : kAssumedLifeSeconds / interval;
    return ToInt(overlap * static_cast<float>(waveMonsterCount) / entries);
}

void LevelAnalyzer::BuildWaveSpawn(WaveSpawn& waveSpawn, const WaveDescriptor& waveDesc) {
    WaveNeeds needs;
    for (WaveSpawnGroup& group : waveSpawn.SpawnGroups) {
        for (const WaveSpawnUnit& unit : group.Spawns) group.MonsterCount += needs.Add(unit);
        waveSpawn.MonsterCount += group.MonsterCount;
    }
    TotalMonsterCount += waveSpawn.MonsterCount;

    std::size_t largestVolley = 0;
    for (const WaveMeteorSpawnDescriptor& volley : waveSpawn.MeteorSpawnGroups) {
        // Volleys are not added together: sizes 3 and 5 reserve 5 meteors, on top of those from
        // ordinary entries.
        largestVolley = std::max(largestVolley, volley.SpawnGroupDescs.size());
    }
    if (largestVolley > 0) needs.prefabs[G::GameSettings().MeteorPrefab] += static_cast<int>(largestVolley);

    // Merged only once the wave's needs are complete, since KeepLargest compares whole waves.
    AddMonsterAssetCount(needs.monsters);
    AddPrefabCount(needs.prefabs);
    AddParticleCount(needs.particles);
    waveSpawn.AverageAppearMonsterCount = CalcAverageAppearMonsterCount(waveDesc, waveSpawn.MonsterCount);
}

void LevelAnalyzer::AddMonsterAssetCount(const OrderedMap<int, int>& waveCounts) {
    KeepLargest(TotalMonsterAssetCount, waveCounts);
}

void LevelAnalyzer::AddPrefabCount(const OrderedMap<std::string, int>& waveCounts) {
    KeepLargest(TotalPrefabCount, waveCounts);
}

void LevelAnalyzer::AddParticleCount(const OrderedMap<std::string, int>& waveCounts) {
    KeepLargest(TotalParticleCount, waveCounts);
}

} // namespace halvek
