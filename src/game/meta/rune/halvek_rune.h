#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/currency.h"
#include "game/data/types/option.h"

namespace halvek {

/// One rune: the option that it raises, and up to four prices for each level.
struct HalvekRune : KeyedRow<HalvekRune> {
    static void Describe(Fields<HalvekRune>& fields);
    static void LoadTable();

    const std::string& runeName() const { return Name; }
    int maxLevel() const { return MaxLv; }
    const std::string& iconPath() const { return Icon; }
    OPTION optionType() const { return StatOption; }

    /// The prices of leaving `level`, without those that come to nothing.
    std::vector<CurrencyAmount> GetPrices(int level) const;
    float GetOptionValue(int level) const;

    std::string Name;
    int MaxLv = 0;
    std::string Icon;
    CURRENCY LvUp_Price_1_Type = CURRENCY::NONE, LvUp_Price_2_Type = CURRENCY::NONE;
    CURRENCY LvUp_Price_3_Type = CURRENCY::NONE, LvUp_Price_4_Type = CURRENCY::NONE;
    float LvUp_Price_1_Base = 0.0f, LvUp_Price_1_Add = 0.0f, LvUp_Price_1_Add2 = 0.0f;
    float LvUp_Price_2_Base = 0.0f, LvUp_Price_2_Add = 0.0f, LvUp_Price_2_Add2 = 0.0f;
    float LvUp_Price_3_Base = 0.0f, LvUp_Price_3_Add = 0.0f, LvUp_Price_3_Add2 = 0.0f;
    float LvUp_Price_4_Base = 0.0f, LvUp_Price_4_Add = 0.0f, LvUp_Price_4_Add2 = 0.0f;
    OPTION StatOption = OPTION::NONE;
    float StatOption_Base = 0.0f, StatOption_Add = 0.0f, StatOption_Add2 = 0.0f;
};

} // namespace halvek
