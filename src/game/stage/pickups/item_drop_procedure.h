#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

#include <cstdint>

namespace halvek {
class GameController;
class GameMonster;
} // namespace halvek

/// What happens to the pickups of the whole field at once.
namespace halvek::ItemDropProcedure {

/// Sends the gold, currencies and keys that lie about to the nearest character.
void GatherAllLootItem(GameController& controller);
/// The same for buffs too, and faster.
void GatherAllItem(GameController& controller);

/// The last boss's end: enemy bullets turn to coins, its gold showers down, and it bursts.
Routine ProcessBossDrop(Ref<GameMonster> gm, std::int64_t argNormalGold, std::int64_t argBossGold);

} // namespace halvek::ItemDropProcedure
