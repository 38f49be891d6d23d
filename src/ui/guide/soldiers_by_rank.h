#pragma once

#include <map>

#include "game/data/tables/halvek_char_normal.h"
#include "ui/room/ui_unit_room_normal.h"

namespace halvek {

/// Where the soldiers on the room's floor stand, in canvas world units, highest rank first.
inline auto SoldierPlacesByRank(const UIUnitRoomNormal& room) {
    std::map<int, std::vector<Vector2>, std::greater<>> places;
    for (const auto& [key, figure] : room.instances()) {
        const auto row = HalvekCharNormal::GetData(key.characterID);
        if (row && figure) places[row->rank()].emplace_back(figure->transform().position());
    }
    return places;
}

} // namespace halvek
