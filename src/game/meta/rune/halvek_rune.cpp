/*
 * Reads the rune rows from their table once and turns a level into prices and into an option
 * value. Both go through GrowValue with a base and two growth terms, but prices are asked for one
 * level higher than the one passed in.
 */
#include "game/meta/rune/halvek_rune.h"

#include "engine/math/scalar.h"
#include "game/data/types/grow_value.h"

namespace halvek {

void HalvekRune::Describe(Fields<HalvekRune>& fields) {
    HALVEK_FIELDS(fields, Key, Name, MaxLv, Icon, StatOption, StatOption_Base, StatOption_Add,
                  StatOption_Add2);
    HALVEK_FIELDS(fields, LvUp_Price_1_Type, LvUp_Price_1_Base, LvUp_Price_1_Add, LvUp_Price_1_Add2);
    HALVEK_FIELDS(fields, LvUp_Price_2_Type, LvUp_Price_2_Base, LvUp_Price_2_Add, LvUp_Price_2_Add2);
    HALVEK_FIELDS(fields, LvUp_Price_3_Type, LvUp_Price_3_Base, LvUp_Price_3_Add, LvUp_Price_3_Add2);
    HALVEK_FIELDS(fields, LvUp_Price_4_Type, LvUp_Price_4_Base, LvUp_Price_4_Add, LvUp_Price_4_Add2);
}

void HalvekRune::LoadTable() {
    if (!isLoaded) Load("HalvekRune");
}

std::vector<CurrencyAmount> HalvekRune::GetPrices(int level) const {
    std::vector<CurrencyAmount> prices;
    const auto add = [&](CURRENCY currency, GrowValue growth) {
        // Leaving level 0 costs the value at level 1, and so on. ToLong comes before the test, so
        // an amount that converts to 0 is dropped like an unused slot.
        const std::int64_t amount = ToLong(growth.GetValue(level + 1));
        if (currency != CURRENCY::NONE && amount > 0) prices.push_back({currency, amount});
    };
    add(LvUp_Price_1_Type, {LvUp_Price_1_Base, LvUp_Price_1_Add, LvUp_Price_1_Add2});
    add(LvUp_Price_2_Type, {LvUp_Price_2_Base, LvUp_Price_2_Add, LvUp_Price_2_Add2});
    add(LvUp_Price_3_Type, {LvUp_Price_3_Base, LvUp_Price_3_Add, LvUp_Price_3_Add2});
    add(LvUp_Price_4_Type, {LvUp_Price_4_Base, LvUp_Price_4_Add, LvUp_Price_4_Add2});
    return prices;
}

// Takes the level as it is, without the step that prices add: level 3 gives the value at 3.
float HalvekRune::GetOptionValue(int level) const {
    return GrowValue::GetValue(StatOption_Base, StatOption_Add, StatOption_Add2, level);
}

} // namespace halvek
