/*
 * Loads the tanks and computes what depends on their level: the upgrade price, the option's value
 * and the factor it contributes.
 */
#include "game/data/tables/halvek_tank.h"

namespace halvek {

void HalvekTank::Describe(Fields<HalvekTank>& fields) {
    HALVEK_FIELDS(fields, Key, Name, Element, MaxLv, UnlockPrice, LvUp_Price_Base, LvUp_Price_Add,
                  LvUp_Price_Add2, HP_Base, HP_Add, HP_Add2, Option_1_Type, Option_1_Base, Option_1_Add,
                  Option_1_Add2);
}

void HalvekTank::LoadTable() {
    if (!isLoaded) Load("HalvekTank");
}

std::int64_t HalvekTank::GetLevelUpPrice(int level) const {
    // The curve is worked out first and only its result becomes a whole amount, so fractions in
    // the coefficients still count.
    return ToLong(GrowValue::GetValue(LvUp_Price_Base, LvUp_Price_Add, LvUp_Price_Add2, level));
}

float HalvekTank::GetOptionValue(int level) const {
    return GrowValue::GetValue(Option_1_Base, Option_1_Add, Option_1_Add2, level);
}

float HalvekTank::GetOptionMultiplier(OPTION option, int level) const {
    // 1 leaves a product unchanged, so a caller can multiply by this without first checking which
    // option the tank has.
    return option == Option_1_Type ? GetOptionValue(level) : 1.0f;
}

} // namespace halvek
