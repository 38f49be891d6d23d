#pragma once

#include "engine/math/vector.h"
#include "foundation/data/table_data.h"
#include "game/monster/monster_move_pattern.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvek {

namespace Level {

/// An orbit round the monster's place. The members of a formation are spread evenly along it.
struct CircularMoveDescriptor {
    static void Describe(Fields<CircularMoveDescriptor>& fields);

    float Duration = 0.0f;
    Vector3 Direction{};
    bool CounterClockwise = false;
};

/// The monster starts at this offset from its place, and moves into it.
struct SpawnAppearDescriptor {
    static void Describe(Fields<SpawnAppearDescriptor>& fields);

    Vector3 PositionBase{};
    float Duration = 0.0f;
};

} // namespace Level

struct BuffItemDropDescriptor {
    static constexpr const char* kSkipWave = "SkipWaveDrop";

    static void Describe(Fields<BuffItemDropDescriptor>& fields);

    std::string Name;
    float Probability = 0.0f;
};

struct WaveSpawnDescriptor;
using SpawnEntries = std::vector<std::shared_ptr<WaveSpawnDescriptor>>;

/// One entry of a wave, a spawn group or a meteor volley: a formation, and when and where it appears. The
/// formation is the first of these that there is: the nested entries, the stage's numbered group, the named
/// group, or a grid of `MonsterId`.
struct WaveSpawnDescriptor {
    static void Describe(Fields<WaveSpawnDescriptor>& fields);

    /// The spawn mark shows at `SpawnTime`, and the monsters come `SpawnDelay` later.
    float SpawnTime = 0.0f;
    float SpawnDelay = 0.0f;
    /// How long they cannot act.
    float ActionDelay = 0.0f;
    /// The whole formation is placed once at each of these.
    std::vector<Vector3> PositionRange;
    /// On a group of exactly one monster, this makes it the boss.
    bool SkipWave = false;
    std::vector<BuffItemDropDescriptor> DropItems;
    float CoolDownMultiplier = 1.0f;

    SpawnEntries SpawnGroupDescs;
    int StageSpawnGroup = 0;
    std::string SpawnGroup;

    int MonsterId = 0;
    /// Columns along x, rows along z and layers along y; those left out are 1.
    std::optional<std::vector<int>> Count;
    Vector3 SpawnRange{};
    Vector3 PositionDelta{};

    std::string MovePattern;
    std::optional<Level::CircularMoveDescriptor> CircularMove;
    std::vector<ZigzagMoveDescriptor> ZigzagMove;
    /// The first step; a random one when unset.
    std::optional<int> ZigzagIndex;
    std::optional<Level::SpawnAppearDescriptor> SpawnAppear;
};

/// A named formation. Its times and positions count from those of the entry that refers to it.
struct SpawnGroupDetailDescriptor : TableData<std::string, SpawnGroupDetailDescriptor> {
    static void Describe(Fields<SpawnGroupDetailDescriptor>& fields);
    static void LoadTable();

    std::string Id() const override { return _Id; }
    void SetId(std::string id) override { _Id = std::move(id); }

    SpawnEntries Spawns;

private:
    std::string _Id;
};

} // namespace halvek
