/*
 * Builds one UIRewardItem row for each non-empty amount, under a root object served by a
 * ChildMaker. MakeList has to come first. Rows then add up over several Add calls until
 * ClearRewards removes them.
 */
#include "ui/reward/reward_list.h"

#include "framework/core/child_maker.h"
#include "ui/reward/ui_reward_item.h"

namespace halvek {

void RewardList::MakeList() {
    m_makerRewardItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

void RewardList::ClearRewards() {
    if (m_makerRewardItem) m_makerRewardItem->ClearChildren();
}

template <class Amount>
void RewardList::AddRows(std::span<const Amount> amounts) {
    if (!m_makerRewardItem) return;
    for (const Amount& amount : amounts) {
        // The type of Amount picks the SetReward overload, so one loop serves both currencies and
        // units.
        if (!amount.isEmpty()) m_makerRewardItem->CreateChild<UIRewardItem>()->SetReward(amount);
    }
}

void RewardList::AddRewardMoney(std::span<const CurrencyAmount> amounts) {
    AddRows(amounts);
}

void RewardList::AddRewardUnits(std::span<const UnitAmount> amounts) {
    AddRows(amounts);
}

} // namespace halvek
