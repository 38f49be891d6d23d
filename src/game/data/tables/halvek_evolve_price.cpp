/*
 * Loads the evolve prices, notes the highest grade and picks the soul and gold columns that fit a
 * unit's rank.
 */
#include "game/data/tables/halvek_evolve_price.h"

namespace halvek {

void HalvekEvolvePrice::Describe(Fields<HalvekEvolvePrice>& fields) {
    HALVEK_FIELDS(fields, Key, UnitCount, Grade_1_Soul, Grade_1_Gold, Grade_2_Soul, Grade_2_Gold,
                  Grade_3_Soul, Grade_3_Gold);
}

void HalvekEvolvePrice::LoadTable() {
    if (isLoaded) return;
    Load("HalvekEvolvePrice");
    for (const auto& [grade, price] : Table()) s_iMaxEvolveGrade = std::max(s_iMaxEvolveGrade, grade);
}

HalvekEvolvePrice::Amount HalvekEvolvePrice::GetAmount(RANK rank) const {
    switch (rank) {
        case RANK::ULTRA_RARE_UNIT: return {Grade_2_Soul, Grade_2_Gold};
        case RANK::LEGENDARY_UNIT: return {Grade_3_Soul, Grade_3_Gold};
        // Ranks without a case pay the first pair of columns, as does a number that matches no
        // RANK.
        default: return {Grade_1_Soul, Grade_1_Gold};
    }
}

} // namespace halvek
