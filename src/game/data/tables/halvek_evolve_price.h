/*
 * Holds what one evolve step costs: a number of units, which is the same for all ranks, and an
 * amount of soul and gold that depends on the rank.
 */
#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/unit_rank.h"

namespace halvek {

/// The price of leaving the evolve grade `Key`.
struct HalvekEvolvePrice : KeyedRow<HalvekEvolvePrice> {
    struct Amount {
        int soul() const { return m_iSoul; }
        int gold() const { return m_iGold; }

        int m_iSoul = 0;
        int m_iGold = 0;
    };

    static void Describe(Fields<HalvekEvolvePrice>& fields);
    static void LoadTable();
    static int MAX_EVOLVE_GRADE() { return s_iMaxEvolveGrade; }

    int needUnitCount() const { return UnitCount; }
    Amount GetAmount(RANK rank) const;
    Amount GetAmount(int rank) const { return GetAmount(static_cast<RANK>(rank)); }

    int UnitCount = 0;
    int Grade_1_Soul = 0, Grade_1_Gold = 0;
    int Grade_2_Soul = 0, Grade_2_Gold = 0;
    int Grade_3_Soul = 0, Grade_3_Gold = 0;

private:
    // LoadTable can raise this but not lower it: a row for grade 12 makes it 12.
    static inline int s_iMaxEvolveGrade = 9;
};

} // namespace halvek
