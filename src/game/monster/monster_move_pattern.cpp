/*
 * Lists the fields that reflection sees in the move pattern and zigzag descriptors, and loads the
 * table of named patterns unless it is already loaded.
 */
#include "game/monster/monster_move_pattern.h"

namespace halvek {

void MonsterMovePatternDetailDesc::Describe(Fields<MonsterMovePatternDetailDesc>& fields) {
    HALVEK_FIELDS(fields, Pattern, Time, Path, Loops);
}

void MonsterMovePatternStyleDesc::Describe(Fields<MonsterMovePatternStyleDesc>& fields) {
    HALVEK_FIELDS(fields, _Id, Sequence, Loops);
}

void MonsterMovePatternStyleDesc::LoadTable() {
    if (!isLoaded) Load("MonsterMovePattern.json");
}

void ZigzagMoveDescriptor::Describe(Fields<ZigzagMoveDescriptor>& fields) {
    HALVEK_FIELDS(fields, DurationRange, MoveRange);
}

} // namespace halvek
