#pragma once

#include "engine/core/handler.h"
#include "engine/math/vector.h"
#include "game/data/types/currency.h"

#include <memory>
#include <vector>

namespace halvek {

class IStage;
struct OfflineResult;

/// The component that keeps track of time away. The play scene names it in its `m_offlineManager`.
class IOfflineTracker {
public:
    /// Notes that the player is here, and gives the reward for an absence that has just ended, or null.
    virtual std::shared_ptr<const OfflineResult> PollOfflineReward() = 0;

protected:
    ~IOfflineTracker() = default;
};

/// The component on a floating damage number, which returns itself to its pool.
class IDamageLabel {
public:
    /// Places the number at `argPos` in the world, whatever its place before.
    virtual void Initialize(float argDamage, const Vector3& argPos) = 0;

protected:
    ~IDamageLabel() = default;
};

/// What the stage flow asks of the dungeons, which fill these in.
struct DungeonHooks {
    /// Checks and notes an entry: the row's id and the stake.
    static inline Handler<bool(int, int)> reqEnterDungeon;
    /// The row and the stake of the entry last accepted.
    static inline Handler<std::shared_ptr<const IStage>()> dungeonData;
    static inline Handler<int()> betting;
    static inline Handler<void(CURRENCY, std::int64_t)> addDungeonDrop;
    /// Takes the keys and grants the drops, which it returns.
    static inline Handler<std::vector<CurrencyAmount>()> recordDungeon;
};

} // namespace halvek
