/*
 * Checks the prices of rune levels and how RuneManager charges them, lights its badge and applies
 * the rune's option. The tests pay with exactly the price of a level, so that a balance of zero
 * proves a full charge.
 */
#include "game/meta/rune/rune_manager.h"
#include "support/journey_test.h"

namespace halvek {
namespace {

using RuneTest = JourneyTest;

constexpr int kMight = 1;

// Gives what the step from this level to the next costs, in each of its currencies.
void GrantPricesOf(int level) {
    for (const CurrencyAmount price : HalvekRune::GetData(kMight)->GetPrices(level))
        UserManager::AddMoney(price);
}

TEST_F(RuneTest, PricesGrowByTriangularNumbersAndFractionsAreFree) {
    const auto rune = FromJson<std::shared_ptr<HalvekRune>>(Json::Parse(R"({
        "LvUp_Price_1_Type": 0, "LvUp_Price_1_Base": 100, "LvUp_Price_1_Add": 50, "LvUp_Price_1_Add2": 10,
        "LvUp_Price_2_Type": 200, "LvUp_Price_2_Base": 0.9, "LvUp_Price_2_Add": 0.5, "LvUp_Price_3_Base": 7})"));
    using Prices = std::vector<CurrencyAmount>;
    EXPECT_EQ(rune->GetPrices(0), (Prices{{CURRENCY::GOLD, 100}}));
    // Gold is 100 + 50 * 3 + 10 * 6 = 310, where 6 = 1 + 2 + 3. Scrolls are 0.9 + 0.5 * 3 = 2.4,
    // cut to 2. At level 0 they come to 0.9, so that price is left out.
    EXPECT_EQ(rune->GetPrices(3), (Prices{{CURRENCY::GOLD, 310}, {CURRENCY::SCROLL_ATTACK, 2}}));
}

TEST_F(RuneTest, ALevelTakesAllItsPricesOrNone) {
    GrantPricesOf(0);
    const std::int64_t gold = UserManager::userGold().Value();
    RuneManager::AddScrollAttack(-1);
    EXPECT_FALSE(RuneManager::ReqLevelUpRune(kMight));
    // One scroll is missing, and the gold must not have been taken before that was noticed.
    EXPECT_EQ(UserManager::userGold().Value(), gold);

    RuneManager::AddScrollAttack(1);
    EXPECT_TRUE(RuneManager::ReqLevelUpRune(kMight));
    EXPECT_EQ(UserManager::userGold().Value(), 0);
    EXPECT_EQ(RuneManager::scrollAttack().Value(), 0);
}

TEST_F(RuneTest, TheBadgeGoesOutWhenOnlyTheOldPriceIsLeft) {
    GrantPricesOf(0);
    // The second grant is left over after the level-up and does not cover the higher price of
    // level 1.
    GrantPricesOf(0);
    EXPECT_TRUE(RuneManager::runeUpgradable().Value());
    ASSERT_TRUE(RuneManager::ReqLevelUpRune(kMight));
    EXPECT_FALSE(RuneManager::runeUpgradable().Value());
}

TEST_F(RuneTest, TheOptionIsRebuiltAtALaunch) {
    const auto rune = HalvekRune::GetData(kMight);
    for (int level = 0; level < 3; ++level) {
        GrantPricesOf(level);
        ASSERT_TRUE(RuneManager::ReqLevelUpRune(kMight));
    }
    EXPECT_FLOAT_EQ(OptionList::GetOption(rune->optionType()), rune->GetOptionValue(3));
    Launch();
    // The value must be equal, not doubled: the option is set up from the saved level.
    EXPECT_FLOAT_EQ(OptionList::GetOption(rune->optionType()), rune->GetOptionValue(3));
}

} // namespace
} // namespace halvek
