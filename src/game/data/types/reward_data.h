/*
 * Describes a reward as a type, an id and a count, where the type decides whether the id is read
 * as a currency or as a character.
 */
#pragma once

#include "game/data/types/currency.h"

namespace halvek {

enum class REWARD_TYPE { NONE = -1, CURRENCY, UNIT };
HALVEK_ENUM(REWARD_TYPE, NONE, CURRENCY, UNIT);

/// So many copies of one character.
struct UnitAmount {
    static const UnitAmount empty;

    int characterID() const { return m_iCharID; }
    int amount() const { return m_iAmount; }
    bool isEmpty() const { return m_iCharID == 0 || m_iAmount == 0; }

    bool operator==(const UnitAmount&) const = default;

    int m_iCharID = 0;
    int m_iAmount = 0;
};

// Defined outside the struct because a constexpr object needs the complete type.
inline constexpr UnitAmount UnitAmount::empty{};

/// A reward of either a currency or a character.
struct RewardData {
    int rewardID() const { return m_iRewardID; }
    // Looks at the count alone, so a default reward is empty although its type is CURRENCY.
    bool isEmpty() const { return m_lRewardCount == 0; }

    UnitAmount unitReward() const {
        // The wrong type yields the empty amount, so a caller may ask for both kinds and use the
        // one that is not empty.
        if (m_eType != REWARD_TYPE::UNIT) return UnitAmount::empty;
        return {m_iRewardID, static_cast<int>(m_lRewardCount)};
    }

    CurrencyAmount moneyReward() const {
        if (m_eType != REWARD_TYPE::CURRENCY) return CurrencyAmount::empty;
        return {static_cast<CURRENCY>(m_iRewardID), m_lRewardCount};
    }

    REWARD_TYPE m_eType = REWARD_TYPE::CURRENCY;
    int m_iRewardID = 0;
    std::int64_t m_lRewardCount = 0;
};

} // namespace halvek
