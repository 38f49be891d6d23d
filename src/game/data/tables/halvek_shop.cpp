/*
 * Loads the shop's products and groups them by tab, so that a tab can be listed without a search
 * through the table. The numbered reward columns are also offered as arrays, which callers can
 * loop over.
 */
#include "game/data/tables/halvek_shop.h"

namespace halvek {

void HalvekShop::Describe(Fields<HalvekShop>& fields) {
    HALVEK_FIELDS(fields, Key, PrevKey, Name, SubDesc, MainDesc, Icon, MainTab, SubCategory, BuyType,
                  MaxBuy_Count, Buy_PriceType, Buy_PriceCount, Reward_UnitID_1, Reward_UnitCount_1,
                  Reward_UnitID_2, Reward_UnitCount_2, Reward_PriceType, Reward_PriceCount,
                  Reward_PriceType_2, Reward_PriceCount_2, Day, RepeatReward_PriceType,
                  RepeatReward_PriceCount, Android_ProductId, Apple_ProductId, BuyPeriod,
                  OpenCondition_Value);
}

void HalvekShop::LoadTable() {
    if (isLoaded) return;
    Load("HalvekShop");

    // The index is rebuilt from nothing, so a product is not listed twice if the table is loaded
    // again.
    s_dicTabProducts.clear();
    // The first product of a tab creates its list. The lists share the row objects with the table.
    for (const auto& [id, product] : Table()) s_dicTabProducts[product->MainTab].push_back(product);
}

std::array<CurrencyAmount, 2> HalvekShop::moneyRewards() const {
    return {{{Reward_PriceType, Reward_PriceCount}, {Reward_PriceType_2, Reward_PriceCount_2}}};
}

std::array<UnitAmount, 2> HalvekShop::rewardUnits() const {
    return {{{Reward_UnitID_1, Reward_UnitCount_1}, {Reward_UnitID_2, Reward_UnitCount_2}}};
}

UnitAmount HalvekShop::GetRewardUnit(int index) const {
    const auto units = rewardUnits();
    // The index counts from 0, so 1 gives `Reward_UnitID_2`, while -1 or 2 gives the empty amount.
    return index >= 0 && index < std::ssize(units) ? units[index] : UnitAmount::empty;
}

} // namespace halvek
