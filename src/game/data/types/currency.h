#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/enum_names.h"

namespace halvek {

enum class CURRENCY {
    NONE = -1,
    GOLD,
    GEM,
    R_POINT,
    COIN_NEUTRAL,
    COIN_FIRE,
    COIN_WATER,
    COIN_WOOD,
    SOUL_STONE,
    PIECE,
    PIECE_SHINY,
    DUNGEON_KEY,
    DUNGEON_SPECIAL_KEY,
    CASH = 100,
    SCROLL_ATTACK = 200,
    SCROLL_HP,
    SCROLL_CRI_DMG,
    SCROLL_CRI_RATE,
};
HALVEK_ENUM(CURRENCY, NONE, GOLD, GEM, R_POINT, COIN_NEUTRAL, COIN_FIRE, COIN_WATER, COIN_WOOD, SOUL_STONE,
            PIECE, PIECE_SHINY, DUNGEON_KEY, DUNGEON_SPECIAL_KEY, CASH, SCROLL_ATTACK, SCROLL_HP,
            SCROLL_CRI_DMG, SCROLL_CRI_RATE);

namespace CurrencyExtensions {

/// The currency's name in analytics events; empty for a value that is no currency.
std::string GetName(CURRENCY currency);

} // namespace CurrencyExtensions

/// So much of one currency.
struct CurrencyAmount {
    static const CurrencyAmount empty;

    CURRENCY type() const { return m_eCurrency; }
    std::int64_t amount() const { return m_lAmount; }
    void SetAmount(std::int64_t amount) { m_lAmount = amount; }
    bool isEmpty() const { return m_eCurrency == CURRENCY::NONE || m_lAmount == 0; }

    /// Stops at 0 and at the largest amount.
    void AddAmount(std::int64_t amount);

    bool operator==(const CurrencyAmount&) const = default;

    CURRENCY m_eCurrency = CURRENCY::NONE;
    std::int64_t m_lAmount = 0;
};

inline constexpr CurrencyAmount CurrencyAmount::empty{};

} // namespace halvek
