/*
 * Binds the monster table's columns to the members of the row and loads the table unless it is
 * already marked as loaded.
 */
#include "game/data/tables/halvek_monster.h"

namespace halvek {

void HalvekMonster::Describe(Fields<HalvekMonster>& fields) {
    HALVEK_FIELDS(fields, Key, Name, Element, Atk_Base, Atk_Add, Atk_Add2, HP_Base, HP_Add, HP_Add2, CriRate,
                  CriDamage, TreasureGroupID);
}

void HalvekMonster::LoadTable() {
    if (!isLoaded) Load("HalvekMonster");
}

} // namespace halvek
