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

/// The component on a floating damage number. The damage label manager, which shows it, sends it back to its
/// pool once its time is up, so that the many numbers on screen are not each visited every frame to learn
/// that they are still showing.
class IDamageLabel {
public:
    /// Places the number at `argPos` in the world, whatever its place before, and returns the scaled time
    /// after which it is to go.
    virtual double Initialize(float argDamage, const Vector3& argPos) = 0;
    /// For a number whose time is up, the time that `Initialize` returned: sends it back to its pool, unless
    /// it is hidden, when it waits until it is shown again. True once that time no longer waits: it has gone,
    /// or it has been returned some other way, or a later `Initialize` has given it another.
    virtual bool Expire(double endsAt) = 0;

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
