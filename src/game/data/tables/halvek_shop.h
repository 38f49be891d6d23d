#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/reward_data.h"

namespace halvek {

/// How often a product can be bought: freely, so often a calendar day, or so often in all.
enum class BUY_TYPE { NORMAL, DAILY, ACCOUNT };
HALVEK_ENUM(BUY_TYPE, NORMAL, DAILY, ACCOUNT);

/// One product of the shop.
struct HalvekShop : KeyedRow<HalvekShop> {
    using List = std::vector<std::shared_ptr<HalvekShop>>;

    static void Describe(Fields<HalvekShop>& fields);
    static void LoadTable();

    /// In table order; null for a tab without products.
    static const List* GetTabProducts(int tab) { return s_dicTabProducts.Find(tab); }

    int prevID() const { return PrevKey; }
    const std::string& productName() const { return Name; }
    const std::string& descriptionShort() const { return SubDesc; }
    const std::string& description() const { return MainDesc; }
    const std::string& icon() const { return Icon; }
    int tabNo() const { return MainTab; }
    const std::string& groubName() const { return SubCategory; }
    BUY_TYPE buyType() const { return BuyType; }
    int buyLimit() const { return MaxBuy_Count; }
    int repeatDays() const { return Day; }
    const std::string& storeProductID() const { return Android_ProductId; }
    int buyPeriod() const { return BuyPeriod; }
    int openConditionUnitID() const { return OpenCondition_Value; }

    CurrencyAmount price() const { return {Buy_PriceType, Buy_PriceCount}; }
    bool isCashProduct() const { return Buy_PriceType == CURRENCY::CASH; }
    CurrencyAmount repeatRewardMoney() const { return {RepeatReward_PriceType, RepeatReward_PriceCount}; }

    /// A place that the product does not use is empty.
    std::array<CurrencyAmount, 2> moneyRewards() const;
    std::array<UnitAmount, 2> rewardUnits() const;
    UnitAmount GetRewardUnit(int index) const;

    /// A product that must have been bought first.
    int PrevKey = 0;
    std::string Name;
    std::string SubDesc;
    std::string MainDesc;
    std::string Icon;
    int MainTab = 0;
    std::string SubCategory;
    BUY_TYPE BuyType = BUY_TYPE::NORMAL;
    int MaxBuy_Count = 0;
    CURRENCY Buy_PriceType = CURRENCY::GOLD;
    std::int64_t Buy_PriceCount = 0;
    int Reward_UnitID_1 = 0, Reward_UnitCount_1 = 0;
    int Reward_UnitID_2 = 0, Reward_UnitCount_2 = 0;
    CURRENCY Reward_PriceType = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount = 0;
    CURRENCY Reward_PriceType_2 = CURRENCY::GOLD;
    std::int64_t Reward_PriceCount_2 = 0;
    /// Days of season ticket, each of which pays the repeat reward.
    int Day = 0;
    CURRENCY RepeatReward_PriceType = CURRENCY::GOLD;
    std::int64_t RepeatReward_PriceCount = 0;
    std::string Android_ProductId;
    std::string Apple_ProductId;
    /// Hours for which the offer stays open once the hero `OpenCondition_Value` is first owned.
    int BuyPeriod = 0;
    int OpenCondition_Value = 0;

private:
    static inline OrderedMap<int, List> s_dicTabProducts;
};

} // namespace halvek
