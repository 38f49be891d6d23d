#pragma once

#include "game/data/types/currency.h"
#include "game/meta/mission/mission_data.h"

namespace halvek {

/// A goal that starts again every local day. Once it is claimed, a video earns a second reward.
struct HalvekDailyMission : MissionData<HalvekDailyMission> {
    static void Describe(Fields<HalvekDailyMission>& fields) {
        DescribeShared(fields);
        HALVEK_FIELDS(fields, QuestCount, BaseReward_PriceType, BaseReward_PriceCount, AdReward_PriceType,
                      AdReward_PriceCount);
    }
    static void LoadTable() { MissionData::LoadTable("HalvekDailyMission"); }

    int questCount() const { return QuestCount; }
    CurrencyAmount rewardMoney() const { return {BaseReward_PriceType, BaseReward_PriceCount}; }
    CurrencyAmount adRewardMoney() const { return {AdReward_PriceType, AdReward_PriceCount}; }

    int QuestCount = 0;
    CURRENCY BaseReward_PriceType = CURRENCY::GOLD;
    std::int64_t BaseReward_PriceCount = 0;
    CURRENCY AdReward_PriceType = CURRENCY::GOLD;
    std::int64_t AdReward_PriceCount = 0;
};

} // namespace halvek
