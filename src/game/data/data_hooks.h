#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "foundation/events/event_ex.h"
#include "foundation/values/observable_type.h"
#include "game/data/types/currency.h"

namespace halvek {

struct SpawnGroupDetailDescriptor;

/// All that the game data asks of the layers above it, which fill these in. A hook left empty does nothing
/// and answers zero, false or null.
struct DataHooks {
    // The stage flow.
    static inline Handler<std::shared_ptr<SpawnGroupDetailDescriptor>(const std::string& name)>
        findSpawnGroup;
    /// Raised when the first battle has started, and true from then on.
    static inline EventEx::Type<> onStartGame;
    static inline Handler<bool()> isGameStarted;

    // The unit room: a free place for a new figure.
    static inline Handler<Vector2()> randomUnitGenPosition;

    // The meta features.
    static inline EventEx::Type<> onLoadMetaTables;
    /// A new profile was made: time away counts from now.
    static inline EventEx::Type<> onFirstPlay;

    static inline Handler<bool()> isChestReady;
    static inline Handler<void()> openChest;

    /// For either kind of dungeon key. Setting the count must also store it.
    static inline Handler<int(CURRENCY)> dungeonKeyCount;
    static inline Handler<void(CURRENCY, int)> setDungeonKeyCount;
    static inline Handler<void(CURRENCY)> onNotEnoughDungeonKeys;

    /// For each of the four rune scrolls.
    static inline Handler<ObEncLong*(CURRENCY)> scrollBalance;
    static inline Handler<void(CURRENCY, std::int64_t)> addScrolls;
};

} // namespace halvek
