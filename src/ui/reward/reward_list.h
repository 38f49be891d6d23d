#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/data/types/reward_data.h"

namespace halvek {

class ChildMaker;
class UIRewardItem;

/// The rows of a screen that lists rewards. Empty rewards get no row.
class RewardList {
public:
    void ClearRewards();
    void AddRewardMoney(std::span<const CurrencyAmount> amounts);
    void AddRewardUnits(std::span<const UnitAmount> amounts);

protected:
    template <class Screen>
    static void DescribeList(Fields<Screen>& fields) {
        fields.Add("m_objItemRoot", &RewardList::m_objItemRoot)
            .Add("m_prefabItem", &RewardList::m_prefabItem);
    }

    /// Until this has run, nothing is added.
    void MakeList();

private:
    template <class Amount>
    void AddRows(std::span<const Amount> amounts);

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerRewardItem;
};

} // namespace halvek
