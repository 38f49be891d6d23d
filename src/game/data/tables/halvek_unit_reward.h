#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/currency.h"

namespace halvek {

/// The kinds of milestone that the unit collection rewards.
enum class UnitCollectionType { NONE, LEVEL_UP, EVOLVE };
HALVEK_ENUM(UnitCollectionType, NONE, LEVEL_UP, EVOLVE);

/// For the rank `Key`: the rewards of the unit collection, and the terms of converting a spare hero.
struct HalvekUnitReward : KeyedRow<HalvekUnitReward> {
    static void Describe(Fields<HalvekUnitReward>& fields);
    static void LoadTable();

    CurrencyAmount levelUpReward() const { return {Lv_Reward_PriceType, Lv_Reward_PriceCount}; }
    CurrencyAmount evolveReward() const { return {Evolve_Reward_PriceType, Evolve_Reward_PriceCount}; }
    CurrencyAmount GetReward(UnitCollectionType type) const;

    int conversionPrice() const { return Conversion_Gold; }
    /// For one copy. A hero at the highest grade is elite.
    int GetConversionReward(CURRENCY currency, bool elite) const;

    CURRENCY Lv_Reward_PriceType = CURRENCY::NONE;
    std::int64_t Lv_Reward_PriceCount = 0;
    CURRENCY Evolve_Reward_PriceType = CURRENCY::NONE;
    std::int64_t Evolve_Reward_PriceCount = 0;
    int Conversion_Gold = 0;
    int Conversion_Reward_SoulStone = 0, Conversion_Reward_Piece = 0, Conversion_Reward_PieceShiny = 0;
    int EliteConversion_Reward_SoulStone = 0, EliteConversion_Reward_Piece = 0;
    int EliteConversion_Reward_PieceShiny = 0;
};

} // namespace halvek
