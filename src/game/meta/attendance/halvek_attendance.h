/*
 * Holds one row of the attendance table and turns its flat columns into the amounts that the
 * attendance code grants. The base and the video reward each pair a currency with a unit, and
 * either part may be left at its default count of 0.
 */
#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/reward_data.h"

namespace halvek {

/// What day `Key` of the attendance cycle pays, and what a video adds.
struct HalvekAttendance : KeyedRow<HalvekAttendance> {
    static void Describe(Fields<HalvekAttendance>& fields) {
        HALVEK_FIELDS(fields, Key, Name, BaseReward_PriceType, BaseReward_PriceCount, BaseReward_UnitID,
                      BaseReward_UnitCount, AdReward_PriceType, AdReward_PriceCount, AdReward_UnitID,
                      AdReward_UnitCount);
    }
    static void LoadTable() {
        // The table is loaded once; later calls find `isLoaded` set and keep the rows.
        if (!isLoaded) Load("HalvekAttendance");
    }

    CurrencyAmount rewardMoney() const { return {BaseReward_PriceType, BaseReward_PriceCount}; }
    CurrencyAmount adRewardMoney() const { return {AdReward_PriceType, AdReward_PriceCount}; }
    // A row without a soldier passes ID 0 and count 0 on, and the caller tests `isEmpty` before
    // granting.
    UnitAmount rewardUnit() const { return {BaseReward_UnitID, BaseReward_UnitCount}; }
    UnitAmount adRewardUnit() const { return {AdReward_UnitID, AdReward_UnitCount}; }

    std::string Name;
    CURRENCY BaseReward_PriceType = CURRENCY::GOLD;
    std::int64_t BaseReward_PriceCount = 0;
    int BaseReward_UnitID = 0, BaseReward_UnitCount = 0;
    CURRENCY AdReward_PriceType = CURRENCY::GOLD;
    std::int64_t AdReward_PriceCount = 0;
    int AdReward_UnitID = 0, AdReward_UnitCount = 0;
};

} // namespace halvek
