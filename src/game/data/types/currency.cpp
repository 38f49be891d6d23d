/*
 * Gives currencies their analytics names and adds to an amount within its limits.
 */
#include "game/data/types/currency.h"

#include "foundation/util/number_extensions.h"

namespace halvek {

// The names are written out because they differ from the enumerators: `COIN_FIRE` is "FireCoin".
// Renaming an enumerator therefore leaves the events as they are, and a new currency needs its own
// case to have a name.
std::string CurrencyExtensions::GetName(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::GOLD: return "Gold";
        case CURRENCY::GEM: return "Gem";
        case CURRENCY::R_POINT: return "RPoint";
        case CURRENCY::COIN_NEUTRAL: return "NeutralCoin";
        case CURRENCY::COIN_FIRE: return "FireCoin";
        case CURRENCY::COIN_WATER: return "WaterCoin";
        case CURRENCY::COIN_WOOD: return "WoodCoin";
        case CURRENCY::SOUL_STONE: return "SoulStone";
        case CURRENCY::PIECE: return "Piece";
        case CURRENCY::PIECE_SHINY: return "PieceShiny";
        case CURRENCY::DUNGEON_KEY: return "DungeonKey";
        case CURRENCY::DUNGEON_SPECIAL_KEY: return "DungeonSpecialKey";
        case CURRENCY::CASH: return "Cash";
        case CURRENCY::SCROLL_ATTACK: return "ScrollAttack";
        case CURRENCY::SCROLL_HP: return "ScrollHP";
        case CURRENCY::SCROLL_CRI_DMG: return "ScrollCriDmg";
        case CURRENCY::SCROLL_CRI_RATE: return "ScrollCriRate";
        default: return {};
    }
}

void CurrencyAmount::AddAmount(std::int64_t amount) {
    // A plain sum could overflow the signed 64-bit amount, which is undefined behavior. The limits
    // apply to this addition only; `SetAmount` stores what it is given.
    m_lAmount = LongExtensions::SafeMoneyAdd(m_lAmount, amount);
}

} // namespace halvek
