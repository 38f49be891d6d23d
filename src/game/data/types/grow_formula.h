#pragma once

#include "engine/reflect/fields.h"
#include "game/data/types/currency.h"

namespace halvek {

/// Stepped growth of a whole amount: the default, and one increase more for each full block of levels.
struct GrowFormula {
    static void Describe(Fields<GrowFormula>& fields) {
        HALVEK_FIELDS(fields, m_lDefaultAmount, m_lIncreaseUnit, m_lIncreaseAmount);
    }

    std::int64_t defaultAmount() const { return m_lDefaultAmount; }
    std::int64_t increaseUnit() const { return m_lIncreaseUnit; }
    std::int64_t increaseAmount() const { return m_lIncreaseAmount; }

    /// A formula without a block length never grows.
    std::int64_t GetGrowValue(int level) const {
        if (m_lIncreaseUnit == 0) return m_lDefaultAmount;
        return m_lDefaultAmount + (std::int64_t{level} - 1) / m_lIncreaseUnit * m_lIncreaseAmount;
    }

    std::int64_t m_lDefaultAmount = 100;
    std::int64_t m_lIncreaseUnit = 10;
    std::int64_t m_lIncreaseAmount = 5;
};

struct Reward : GrowFormula {};
struct Price : GrowFormula {};

struct RewardGold : Reward {
    static constexpr CURRENCY currency() { return CURRENCY::GOLD; }
};

/// One of several rewards to draw from, with its weight.
template <class T>
struct RandomReward {
    static void Describe(Fields<RandomReward>& fields) { HALVEK_FIELDS(fields, m_reward, m_fRate); }

    const T& value() const { return m_reward; }
    float rate() const { return m_fRate; }

    T m_reward{};
    float m_fRate = 0.0f;
};

using RandomRewardGrow = RandomReward<GrowFormula>;
using RandomRewardLong = RandomReward<std::int64_t>;

} // namespace halvek
