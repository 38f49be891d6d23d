#pragma once

#include "game/data/types/reward_data.h"
#include "game/meta/mission/mission_data.h"

namespace halvek {

/// A goal that grows after each claim, and pays the same for every step.
struct HalvekAchievement : MissionData<HalvekAchievement> {
    static void Describe(Fields<HalvekAchievement>& fields) {
        DescribeShared(fields);
        HALVEK_FIELDS(fields, QuestCount_Base, QuestCount_Add, Reward_PriceType, Reward_PriceCount,
                      Reward_UnitID, Reward_UnitCount);
    }
    static void LoadTable() { MissionData::LoadTable("HalvekAchievement"); }

    int questCountBase() const { return QuestCount_Base; }
    int questCountAdd() const { return QuestCount_Add; }
    /// The goal after so many claims.
    int GetQuestCount(int argRewardCount) const { return QuestCount_Base + argRewardCount * QuestCount_Add; }
    CurrencyAmount rewardMoney() const { return {Reward_PriceType, Reward_PriceCount}; }
    UnitAmount rewardUnit() const { return {Reward_UnitID, Reward_UnitCount}; }

    int QuestCount_Base = 0;
    int QuestCount_Add = 0;
    CURRENCY Reward_PriceType = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount = 0;
    int Reward_UnitID = 0;
    int Reward_UnitCount = 0;
};

} // namespace halvek
