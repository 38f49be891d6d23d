#pragma once

#include "game/data/types/reward_data.h"
#include "game/meta/mission/mission_data.h"

namespace halvek {

/// One step of the guide for new players. The steps are taken by id from 1, and a missing id ends the guide.
struct HalvekGuideMission : MissionData<HalvekGuideMission> {
    static void Describe(Fields<HalvekGuideMission>& fields) {
        DescribeShared(fields);
        HALVEK_FIELDS(fields, Desc, QuestCount, Reward_PriceType_1, Reward_PriceCount_1, Reward_PriceType_2,
                      Reward_PriceCount_2, Reward_UnitID_1, Reward_UnitCount_1, Reward_UnitID_2,
                      Reward_UnitCount_2, Reward_UnitSummonCount);
    }
    static void LoadTable() { MissionData::LoadTable("HalvekGuideMission"); }

    const std::string& questDesc() const { return Desc; }
    int questCount() const { return QuestCount; }
    int rewardSummonPoint() const { return Reward_UnitSummonCount; }

    /// A place that the row does not use is empty.
    std::array<CurrencyAmount, 2> moneyRewards() const {
        return {{{Reward_PriceType_1, Reward_PriceCount_1}, {Reward_PriceType_2, Reward_PriceCount_2}}};
    }
    std::array<UnitAmount, 2> unitRewards() const {
        return {{{Reward_UnitID_1, Reward_UnitCount_1}, {Reward_UnitID_2, Reward_UnitCount_2}}};
    }

    std::string Desc;
    int QuestCount = 0;
    CURRENCY Reward_PriceType_1 = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount_1 = 0;
    CURRENCY Reward_PriceType_2 = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount_2 = 0;
    int Reward_UnitID_1 = 0, Reward_UnitCount_1 = 0;
    int Reward_UnitID_2 = 0, Reward_UnitCount_2 = 0;
    int Reward_UnitSummonCount = 0;
};

} // namespace halvek
