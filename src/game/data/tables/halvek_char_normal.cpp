/*
 * Loads the soldiers once, then indexes them by rank and notes the lowest and highest rank.
 */
#include "game/data/tables/halvek_char_normal.h"

namespace halvek {

void HalvekCharNormal::Describe(Fields<HalvekCharNormal>& fields) {
    DescribeShared(fields);
}

void HalvekCharNormal::LoadTable() {
    if (isLoaded) return;
    Load("HalvekCharNormal");

    s_dicRanks.clear();
    // Starting from the opposite extremes lets the first soldier set both bounds.
    s_iStartRank = std::numeric_limits<int>::max();
    s_iLastRank = std::numeric_limits<int>::min();
    for (const auto& [id, soldier] : Table()) {
        s_dicRanks.try_emplace(soldier->Rank, soldier);
        s_iStartRank = std::min(s_iStartRank, soldier->Rank);
        s_iLastRank = std::max(s_iLastRank, soldier->Rank);
    }
}

} // namespace halvek
