#pragma once

#include "game/data/tables/keyed_row.h"

namespace halvek {

/// What a player level adds to the tank. Its id comes from `EidHelper::MakeUserLevelId`.
struct UserLevel : EntityRow<UserLevel> {
    static void Describe(Fields<UserLevel>& fields);
    /// Reads the file anew at each call.
    static void LoadTable();

    int HpBonus = 0;

    // Part of the file format; the game does not read these.
    int Exp = 0;
    int StaminaBonus = 0;
    int GroupFriendCountBonus = 0;
    int NpcLevel = 0;
    int NpcMainItemIndex = 0;
};

} // namespace halvek
