#pragma once

#include <array>
#include <span>

#include "game/data/tables/keyed_row.h"
#include "game/data/types/reward_data.h"

namespace halvek {

/// One character, which JSON holds as a text of that one; the empty text is the null character.
struct PatternChar {
    char32_t value = 0;
};

template <>
struct JsonForm<PatternChar> {
    static void Read(PatternChar& character, const Json& json, JsonReader& reader);
};

/// A kind of coupon: a pattern of ten characters or a fixed code, and what it gives.
struct HalvekInCoupon : KeyedRow<HalvekInCoupon> {
    static void Describe(Fields<HalvekInCoupon>& fields);
    static void LoadTable();

    /// The first row outside those groups that accepts the code, or null.
    static std::shared_ptr<HalvekInCoupon> GetValidCoupon(const std::string& argCoupon,
                                                          std::span<const int> argExceptionGroups = {});

    /// A digit or the null character in a pattern stands for any digit.
    static bool CheckCharacter(char32_t argKey, char32_t argInput);
    /// Whether the first ten characters fit the pattern. A row whose ten are all null has no pattern.
    bool IsValid(const std::string& code) const;
    /// Whether it is the fixed code, in any letter case.
    bool IsValidFixed(const std::string& code) const;

    int groupID() const { return Group; }
    /// A slot without a reward is empty, as is one whose unit is no soldier and so cannot be granted.
    std::array<CurrencyAmount, 2> moneyRewards() const;
    std::array<UnitAmount, 2> unitRewards() const;

    int Group = 0;
    PatternChar v1, v2, v3, v4, v5, v6, v7, v8, v9, v10;
    std::string NoRandomValue;
    CURRENCY Reward_PriceType_1 = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount_1 = 0;
    CURRENCY Reward_PriceType_2 = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount_2 = 0;
    int Reward_UnitID_1 = 0;
    int Reward_UnitCount_1 = 0;
    int Reward_UnitID_2 = 0;
    int Reward_UnitCount_2 = 0;
};

} // namespace halvek
