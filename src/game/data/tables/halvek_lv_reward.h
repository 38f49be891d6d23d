#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/currency.h"

namespace halvek {

/// The reward for reaching a player level.
struct HalvekLvReward : KeyedRow<HalvekLvReward> {
    static constexpr int LOOP_REWARD_ID = 1001;
    static constexpr int LOOP_COUNT = 4;
    static constexpr int LOOP_START_ID = 1005;

    static void Describe(Fields<HalvekLvReward>& fields);
    static void LoadTable();

    /// Past the table its last four rows repeat, as copies that carry the level asked for.
    static std::shared_ptr<HalvekLvReward> GetDataInfinity(int level);

    CurrencyAmount reward() const { return {BaseReward_PriceType, BaseReward_PriceCount}; }

    CURRENCY BaseReward_PriceType = CURRENCY::GOLD;
    std::int64_t BaseReward_PriceCount = 0;
};

} // namespace halvek
