/*
 * Gives the collection rewards and conversion yields for a hero rank. Callers name a milestone or
 * a currency, and the two switches pick the matching columns of the row.
 */
#include "game/data/tables/halvek_unit_reward.h"

namespace halvek {

void HalvekUnitReward::Describe(Fields<HalvekUnitReward>& fields) {
    HALVEK_FIELDS(fields, Key, Lv_Reward_PriceType, Lv_Reward_PriceCount, Evolve_Reward_PriceType,
                  Evolve_Reward_PriceCount, Conversion_Gold, Conversion_Reward_SoulStone,
                  Conversion_Reward_Piece, Conversion_Reward_PieceShiny, EliteConversion_Reward_SoulStone,
                  EliteConversion_Reward_Piece, EliteConversion_Reward_PieceShiny);
}

void HalvekUnitReward::LoadTable() {
    if (!isLoaded) Load("HalvekUnitReward");
}

CurrencyAmount HalvekUnitReward::GetReward(UnitCollectionType type) const {
    switch (type) {
        case UnitCollectionType::LEVEL_UP: return levelUpReward();
        case UnitCollectionType::EVOLVE: return evolveReward();
        // `NONE` and unknown values earn the empty amount, so a caller need not filter them out
        // first.
        default: return CurrencyAmount::empty;
    }
}

int HalvekUnitReward::GetConversionReward(CURRENCY currency, bool elite) const {
    // Elite heroes have columns of their own instead of a factor on the normal yield, so the two
    // sets can be balanced separately. A currency other than these three yields 0.
    switch (currency) {
        case CURRENCY::SOUL_STONE:
            return elite ? EliteConversion_Reward_SoulStone : Conversion_Reward_SoulStone;
        case CURRENCY::PIECE: return elite ? EliteConversion_Reward_Piece : Conversion_Reward_Piece;
        case CURRENCY::PIECE_SHINY:
            return elite ? EliteConversion_Reward_PieceShiny : Conversion_Reward_PieceShiny;
        default: return 0;
    }
}

} // namespace halvek
