/*
 * Lists the fields of a user level row and reads its file without checking `isLoaded` first.
 */
#include "game/data/tables/user_level.h"

namespace halvek {

void UserLevel::Describe(Fields<UserLevel>& fields) {
    HALVEK_FIELDS(fields, _Id, Exp, HpBonus, StaminaBonus, GroupFriendCountBonus, NpcLevel, NpcMainItemIndex);
}

void UserLevel::LoadTable() {
    Load("UserLevelTable.json");
}

} // namespace halvek
