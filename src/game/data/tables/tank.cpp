/*
 * Lists the fields of a tank row, its skill and stats by level included, and reads the file unless
 * `isLoaded` is already set.
 */
#include "game/data/tables/tank.h"

namespace halvek {

void Tank::Describe(Fields<Tank>& fields) {
    HALVEK_FIELDS(fields, _Id, Name, TeamPageDescription, MainDescription, SubDescription, Enable,
                  FreeRequiredUserLevel, Price, RaiseRequiredUserLevel, RaisePrice, StandOrder, SkillName,
                  Skill, StatTables);
}

void Tank::LoadTable() {
    if (!isLoaded) Load("TankTable.json");
}

} // namespace halvek
