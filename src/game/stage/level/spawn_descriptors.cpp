/*
 * Gives the reflection layer the fields of spawn entries, with their drops and movements, and
 * loads the table of named spawn groups on demand.
 */
#include "game/stage/level/spawn_descriptors.h"

#include "engine/reflect/fields.h"

namespace halvek {

void Level::CircularMoveDescriptor::Describe(Fields<CircularMoveDescriptor>& fields) {
    HALVEK_FIELDS(fields, Duration, Direction, CounterClockwise);
}

void Level::SpawnAppearDescriptor::Describe(Fields<SpawnAppearDescriptor>& fields) {
    HALVEK_FIELDS(fields, PositionBase, Duration);
}

void BuffItemDropDescriptor::Describe(Fields<BuffItemDropDescriptor>& fields) {
    HALVEK_FIELDS(fields, Name, Probability);
}

void WaveSpawnDescriptor::Describe(Fields<WaveSpawnDescriptor>& fields) {
    HALVEK_FIELDS(fields, SpawnTime, SpawnDelay, ActionDelay, PositionRange, SkipWave, DropItems,
                  CoolDownMultiplier, SpawnGroupDescs, StageSpawnGroup, SpawnGroup, MonsterId, Count,
                  SpawnRange, PositionDelta, MovePattern, CircularMove, ZigzagMove, ZigzagIndex, SpawnAppear);
}

// `_Id` is private, so it has to be listed from inside the type.
void SpawnGroupDetailDescriptor::Describe(Fields<SpawnGroupDetailDescriptor>& fields) {
    HALVEK_FIELDS(fields, _Id, Spawns);
}

void SpawnGroupDetailDescriptor::LoadTable() {
    // Callers may ask for the table repeatedly; once `isLoaded` is set, the file is not loaded
    // again.
    if (!isLoaded) Load("SpawnGroup.json");
}

} // namespace halvek
