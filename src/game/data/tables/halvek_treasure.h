#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/reward_data.h"

namespace halvek {

/// One weighted reward of a treasure group.
struct HalvekTreasure : KeyedRow<HalvekTreasure> {
    static constexpr int MERGE_NORMAL = 1001;
    static constexpr int MERGE_SHINY = 1002;
    static constexpr int MERGE_DOUBLE_SHINY = 1003;
    static constexpr int EXPLORATION = 1004;

    /// The rows of one group, in table order.
    struct GroupData {
        /// Takes only a row of this group.
        bool Add(const std::shared_ptr<HalvekTreasure>& treasure);
        std::shared_ptr<HalvekTreasure> PickRandom() const;

        int m_iGroupID = 0;
        float m_fTotalWeight = 0.0f;
        std::vector<std::shared_ptr<HalvekTreasure>> m_lstTreasures{};
    };

    static void Describe(Fields<HalvekTreasure>& fields);
    static void LoadTable();

    /// Both give null for a group without rows.
    static const GroupData* GetGroupData(int group) { return s_dicGroups.Find(group); }
    static std::shared_ptr<HalvekTreasure> PickRandomTreasure(int group);

    /// The group that two soldiers of these ranks merge into; 0 for none.
    static int GetMergeHeroGroupID(int rankA, int rankB);

    int groupID() const { return Group; }
    float weight() const { return Weight; }
    RewardData GetRewardData() const { return {RewardType, RewardID, RewardCount}; }

    int Group = 0;
    float Weight = 0.0f;
    REWARD_TYPE RewardType = REWARD_TYPE::CURRENCY;
    int RewardID = 0;
    std::int64_t RewardCount = 0;

private:
    static OrderedMap<int, GroupData> s_dicGroups;
};

} // namespace halvek
