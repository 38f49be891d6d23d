/*
 * Draws random rewards from weighted groups. `LoadTable` sorts the rows into groups and sums their
 * weights as it goes, and `PickRandomTreasure` then makes one draw within a group.
 * `GetMergeHeroGroupID` turns the ranks of two merged soldiers into the group to draw from.
 */
#include "game/data/tables/halvek_treasure.h"

#include "engine/math/random.h"
#include "game/data/tables/halvek_char_normal.h"

namespace halvek {

OrderedMap<int, HalvekTreasure::GroupData> HalvekTreasure::s_dicGroups;

bool HalvekTreasure::GroupData::Add(const std::shared_ptr<HalvekTreasure>& treasure) {
    // A refused row changes neither the list nor the total, which keeps the total equal to the sum
    // of the listed weights.
    if (!treasure || treasure->Group != m_iGroupID) return false;
    m_fTotalWeight += treasure->Weight;
    m_lstTreasures.push_back(treasure);
    return true;
}

std::shared_ptr<HalvekTreasure> HalvekTreasure::GroupData::PickRandom() const {
    if (m_lstTreasures.empty()) return nullptr;

    // Each row owns a stretch as long as its weight. With weights 1 and 3, a draw of 2.5 passes
    // the first sum, 1, and stops at the second, 4, so the second row comes up about three times
    // in four.
    const float draw = Random::Range(0.0f, m_fTotalWeight);
    float reached = 0.0f;
    for (const auto& treasure : m_lstTreasures) {
        reached += treasure->Weight;
        if (reached >= draw) return treasure;
    }
    // If no running sum reaches the draw, the last row is taken, so a group with rows always
    // yields one.
    return m_lstTreasures.back();
}

void HalvekTreasure::Describe(Fields<HalvekTreasure>& fields) {
    HALVEK_FIELDS(fields, Key, Group, Weight, RewardType, RewardID, RewardCount);
}

void HalvekTreasure::LoadTable() {
    if (isLoaded) return;
    Load("HalvekTreasure");

    s_dicGroups.clear();
    for (const auto& [id, treasure] : Table()) {
        // `try_emplace` keeps a group that already exists, so only the first row of a group
        // creates it and later rows add to it.
        s_dicGroups.try_emplace(treasure->Group, GroupData{treasure->Group}).first->second.Add(treasure);
    }
}

std::shared_ptr<HalvekTreasure> HalvekTreasure::PickRandomTreasure(int group) {
    const GroupData* data = GetGroupData(group);
    return data ? data->PickRandom() : nullptr;
}

int HalvekTreasure::GetMergeHeroGroupID(int rankA, int rankB) {
    constexpr int kPlain = HalvekCharNormal::RANK_MERGE_HERO;
    // This must come before the next test, which would also accept two ranks above the plain one.
    if (rankA > kPlain && rankB > kPlain) return MERGE_DOUBLE_SHINY;
    if (rankA > kPlain || rankB > kPlain) return MERGE_SHINY;
    return rankA == kPlain && rankB == kPlain ? MERGE_NORMAL : 0;
}

} // namespace halvek
