#pragma once

#include <limits>

#include "game/data/tables/halvek_char_base.h"

namespace halvek {

/// A soldier: there is one for each merge rank.
struct HalvekCharNormal final : HalvekCharBase<HalvekCharNormal> {
    /// Soldiers of this rank and above merge into heroes; those above it are shiny.
    static constexpr int RANK_MERGE_HERO = 10;

    static void Describe(Fields<HalvekCharNormal>& fields);
    static void LoadTable();

    static int UNIT_FIRST_RANK() { return s_iStartRank; }
    static int UNIT_LAST_RANK() { return s_iLastRank; }
    static std::shared_ptr<HalvekCharNormal> GetRankData(int rank) { return s_dicRanks.Get(rank); }
    /// The soldier that a summon brings.
    static std::shared_ptr<HalvekCharNormal> GetFirstData() { return GetRankData(s_iStartRank); }

private:
    static inline OrderedMap<int, std::shared_ptr<HalvekCharNormal>> s_dicRanks;
    static inline int s_iStartRank = std::numeric_limits<int>::max();
    static inline int s_iLastRank = std::numeric_limits<int>::min();
};

namespace HalvekCharNormalExtensions {

inline bool IsMergeHero(const std::shared_ptr<HalvekCharNormal>& row) {
    return row && row->Rank >= HalvekCharNormal::RANK_MERGE_HERO;
}

inline bool IsShiny(const std::shared_ptr<HalvekCharNormal>& row) {
    return row && row->Rank > HalvekCharNormal::RANK_MERGE_HERO;
}

} // namespace HalvekCharNormalExtensions

} // namespace halvek
