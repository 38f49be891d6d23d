/*
 * Checks how money, stage progress, research and shop purchases change a player's profile through
 * the static calls of UserManager. Each test starts from the profile that the fixture prepares,
 * brings it to a known state with stages cleared or currency given, and compares balances, events
 * and refusals. Expected amounts are mostly read from the same tables that the game uses, so
 * retuning a price or reward need not break a test. Time moves by the test clock, on which
 * cooldowns, daily limits and tickets depend.
 */
#include "game/data/profile_fixture.h"

namespace halvek {

namespace {

using Money = Profile;
using Progress = Profile;
using Laboratory = Profile;

class Shop : public Profile {
protected:
    static constexpr int kDailyGift = 101;
    static constexpr int kWelcomeGift = 111;
    static constexpr int kFirstKit = 112;
    static constexpr int kVoltaOffer = 141;
    static constexpr int kMonthlyTicket = 402;
};

TEST_F(Money, SaturatesUpwardsAndIsReportedOnlyWithALogName) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const EventLog changes(UserManager::onMoneyChanged);
    for (const CURRENCY currency : kOwnCurrencies) {
        UserManager::AddMoney(currency, 3);
        // ApplyPrice does not ask whether the balance suffices: 3 - 5 leaves -2. Checking is the
        // job of HasEnoughPrice.
        UserManager::ApplyPrice(currency, 5);
        EXPECT_EQ(UserManager::GetMoney(currency), -2);
        UserManager::AddMoney(currency, kMost);
        // The balance stands two below the maximum here, so adding 9 would overflow by 7. It has
        // to stop at the maximum instead of wrapping to a negative number.
        UserManager::AddMoney(currency, 9);
        EXPECT_EQ(UserManager::GetMoney(currency), kMost);
    }
    // An amount of zero is not reported even with a log name, and the calls in the loop above gave
    // no name, so the cash payment is the one event expected.
    UserManager::AddMoney(CurrencyAmount{CURRENCY::GEM, 0}, "empty");
    UserManager::ApplyPrice(CURRENCY::CASH, 4, "cash");
    EXPECT_THAT(changes.calls, testing::ElementsAre(std::tuple(CURRENCY::CASH, -4, "cash")));
    EXPECT_TRUE(UserManager::HasEnoughPrice(CURRENCY::CASH, 99, true));
}

TEST_F(Money, KeysAndScrollsAreKeptByTheirOwners) {
    // The hooks below capture these locals by reference. Being declared first, the locals are
    // destroyed last, after each hook has been put back.
    int keys = 5;
    int keyShortages = 0;
    ObEncLong scrolls;
    const Changed count(DataHooks::dungeonKeyCount, [&](CURRENCY) { return keys; });
    const Changed store(DataHooks::setDungeonKeyCount, [&](CURRENCY, int stored) { keys = stored; });
    const Changed shortage(DataHooks::onNotEnoughDungeonKeys, [&](CURRENCY) { ++keyShortages; });
    const Changed balance(DataHooks::scrollBalance, [&](CURRENCY) { return &scrolls; });
    const Changed add(DataHooks::addScrolls,
                      [&](CURRENCY, std::int64_t amount) { scrolls.SetValue(amount); });
    const EventLog scrollShortages(UserManager::onNotEnoughScrollHp);

    UserManager::ApplyPrice(CURRENCY::DUNGEON_KEY, 2);
    EXPECT_FALSE(UserManager::HasEnoughPrice(CURRENCY::DUNGEON_KEY, 4, true));
    EXPECT_EQ(keyShortages, 1);
    // The hook stores an int, so the sum of 3 keys and a million million has to be clamped before
    // it is narrowed.
    UserManager::AddMoney(CURRENCY::DUNGEON_SPECIAL_KEY, 1'000'000'000'000);
    EXPECT_EQ(keys, std::numeric_limits<int>::max());

    UserManager::AddMoney(CURRENCY::SCROLL_HP, 7);
    EXPECT_TRUE(UserManager::HasEnoughPrice(CURRENCY::SCROLL_HP, 7, true));
    EXPECT_FALSE(UserManager::HasEnoughPrice(CURRENCY::SCROLL_HP, 8, true));
    EXPECT_EQ(scrollShortages.count(), 1);
}

TEST_F(Progress, FirstClearsPayGemsRaiseTheLevelAndReachTheLeaderboards) {
    const std::int64_t gems = 2 * RewardSetting::stage().gemFirstClear();
    ClearStagesUntil(11);
    EXPECT_EQ(UserManager::playerLevel().Value(), 2);
    EXPECT_EQ(UserManager::userGem().Value(), gems);

    // A failure throws the player back from stage 11 to 6. Climbing to 11 again passes stages that
    // were cleared before, so the gems stay as they were.
    UserManager::FailedStage();
    EXPECT_EQ(UserManager::curStageNo().Value(), 6);
    ClearStagesUntil(11);
    EXPECT_EQ(UserManager::userGem().Value(), gems);

    UserManager::SetStageElement(CharacterElement::Fire);
    // Failing before the first clear must not pull the Fire count below its start. Stages 1 to 3
    // are then cleared, which makes the sum 10 + 3 = 13 while the top stage stays 10.
    for (int i = 0; i < 3; ++i) UserManager::FailedStage();
    ClearStagesUntil(4);
    platform.cloud->scoresByBoard["top-fire"]["rival"] = 50;
    RunFrames(3);
    EXPECT_EQ(UserManager::totalStageSum().Value(), 13);
    EXPECT_EQ(UserManager::totalTopStageNo().Value(), 10);
    // The rival's 50 beats the 3 stages on the Fire board, hence second place. The total board has
    // no rival, hence first.
    EXPECT_EQ(UserManager::stageFire().rank().Value(), 2);
    EXPECT_EQ(UserManager::totalStageRank().Value(), 1);

    EXPECT_FALSE(UserManager::ReqPlayerLevelReward(3));
    EXPECT_TRUE(UserManager::ReqPlayerLevelReward(2));
    EXPECT_FALSE(UserManager::ReqPlayerLevelReward(2));
}

TEST_F(Progress, AReturnPaysEveryLineThenCoolsDownAndAJumpCatchesUp) {
    ClearStagesUntil(31);
    UserManager::AddUserGem(kFortune);
    const RewardSetting::Return& rewards = RewardSetting::returnStage();
    ReturnInfo info = UserManager::GetReturnInfo();
    // The gold is worked out before SetDouble, so the doubled payment can be checked against twice
    // this amount.
    const std::int64_t gold = rewards.GetGoldReward(info);
    info.SetDouble(2);
    const std::int64_t gemsLeft = UserManager::userGem().Value() - rewards.GetDoublePrice(info);

    ASSERT_TRUE(UserManager::ReturnStage(info));
    EXPECT_EQ(UserManager::userGold().Value(), 2 * gold);
    EXPECT_EQ(UserManager::userGem().Value(), gemsLeft);
    EXPECT_EQ(UserManager::GetMoney(CURRENCY::COIN_NEUTRAL), rewards.GetMainCoin(info));
    EXPECT_EQ(UserManager::GetMoney(CURRENCY::COIN_WOOD), rewards.GetSubCoin(info));
    // The first return started the cooldown, so a second one is refused until the 30 minutes below
    // have passed.
    EXPECT_FALSE(UserManager::ReturnStage(UserManager::GetReturnInfo()));
    PassTime(TimeSpan::FromMinutes(30));
    EXPECT_TRUE(UserManager::isAvailableReturnNow());

    // The first jump pays for stages 1 to 24. The second starts at 25 and could pay for ten, but
    // stops after 29, short of the stage reached before the return. Nothing is left for a third,
    // which gives null.
    EXPECT_EQ(UserManager::JumpStage(24)->stageRewards().size(), 24u);
    EXPECT_EQ(UserManager::JumpStage(10)->stageRewards().back().stage(), 29);
    EXPECT_FALSE(UserManager::JumpStage(10));
    EXPECT_EQ(UserManager::curBestStageNo().Value(), 1);
}

TEST_F(Progress, TimeAwayBringsItsSoldiersHoweverFullTheRoom) {
    struct Reward : OfflineResult {
        void CallbackUnitRankAmount(const UnitCallback& callback) const override {
            // Fifteen soldiers are more than the waiting room's 12 places, and still each of them
            // must be reported as placed.
            callback(HalvekCharNormal::GetRankData(10), 15);
        }
    };
    const auto reward = std::make_shared<Reward>();
    reward->m_iCurrentStage = 7;
    reward->m_lRewardGold = 90;
    const EventLog placed(UserManager::onOfflineUnitReward);

    ASSERT_TRUE(UserManager::ProcessOffline(reward));
    EXPECT_EQ(placed.count(), 15);
    EXPECT_EQ(UserManager::curStageNo().Value(), 8);
    EXPECT_EQ(UserManager::userGold().Value(), 90);
}

TEST_F(Laboratory, OpensAtLevelThreeAndItsBadgesFollowTheBalance) {
    const auto research = HalvekLab::GetData(kAttackResearch);
    // Exactly the price of the first level is given up front, so money is not what holds the
    // research back at stage 20. The level-up then uses it up, and the badge goes out.
    UserManager::AddMoney(research->priceType(), research->GetPrice(0));
    ClearStagesUntil(20);
    EXPECT_FALSE(UserManager::isLabUpgradable());
    ClearStagesUntil(21);
    EXPECT_TRUE(UserManager::GetLabUpgradable(kAttackResearch) && UserManager::GetLabTabUpgradable(1));

    const float attack = UserManager::GetUnitRank(1)->attackPower();
    ASSERT_TRUE(UserManager::ReqLabLevelUp(kAttackResearch));
    EXPECT_FALSE(UserManager::GetLabUpgradable(kAttackResearch));
    EXPECT_FLOAT_EQ(UserManager::GetUnitRank(1)->attackPower(), attack * (1 + research->addValue()));

    GiveEveryCurrency(kFortune);
    // With a fortune in every currency the loop can end only at the highest level, where the badge
    // must stay off although money remains.
    while (UserManager::ReqLabLevelUp(kAttackResearch)) {
    }
    EXPECT_EQ(UserManager::GetLabOptionLevel(research->researchOption()), research->maxLevel());
    EXPECT_FALSE(UserManager::GetLabUpgradable(kAttackResearch));
}

TEST_F(Shop, LimitsHoldForTheDayOrTheAccountAndAChainOpensInOrder) {
    GiveEveryCurrency(kFortune);
    const Changed oneSoldier(HalvekShop::GetData(kFirstKit)->Reward_UnitCount_1, 1);
    const EventLog refusals(UserManager::onBuyFailed);
    const EventLog units(UserManager::onBuyUnit);
    // The order matters: the kit is refused until the welcome gift has been bought, and the daily
    // gift sells once. Together with the unknown id -1 that makes three refusals.
    for (const auto& [id, isSold] : {std::pair{kFirstKit, false},
                                     {kWelcomeGift, true},
                                     {kFirstKit, true},
                                     {kDailyGift, true},
                                     {kDailyGift, false},
                                     {-1, false}}) {
        EXPECT_EQ(UserManager::ReqBuyProduct(id), isSold) << id;
    }
    EXPECT_EQ(refusals.count(), 3);
    EXPECT_EQ(units.count(), 1);

    // Fifteen hours carry the clock into the next day, which frees the daily gift but not the gift
    // limited to one per account.
    PassTime(TimeSpan::FromHours(15));
    EXPECT_TRUE(UserManager::ReqBuyProduct(kDailyGift));
    EXPECT_FALSE(UserManager::ReqBuyProduct(kDailyGift));
    EXPECT_FALSE(UserManager::ReqBuyProduct(kWelcomeGift));
}

TEST_F(Shop, AHerosOfferIsOpenForItsPeriodFromItsFirstCopy) {
    GiveHero(kVolta, 1);
    PassTime(TimeSpan::FromHours(HalvekShop::GetData(kVoltaOffer)->buyPeriod() - 0.1));
    // A second copy just before the end must not start the period anew. If it did, the offer would
    // still be open 0.2 hours later, when the first period is 0.1 hours over.
    GiveHero(kVolta, 1);
    Launch();
    EXPECT_EQ(ShopRecord::limitPeriodItemCount(), 1);
    EXPECT_TRUE(UserManager::IsPurchasable(HalvekShop::GetData(kVoltaOffer)));

    PassTime(TimeSpan::FromHours(0.2));
    EXPECT_EQ(ShopRecord::limitPeriodItemCount(), 0);
    EXPECT_FALSE(UserManager::IsPurchasable(HalvekShop::GetData(kVoltaOffer)));
}

TEST_F(Shop, ASeasonTicketPaysEachDayOnceAndASecondOneExtendsIt) {
    const auto ticket = HalvekShop::GetData(kMonthlyTicket);
    const CurrencyAmount daily = ticket->repeatRewardMoney();
    UserManager::RewardProduct(ticket);
    const DateTime end = UserManager::seasonTicketEndTime();
    EXPECT_TRUE(UserManager::ReqSeasonDailyReward());
    UserManager::RewardProduct(ticket);
    EXPECT_FALSE(UserManager::ReqSeasonDailyReward());
    EXPECT_EQ(UserManager::seasonTicketEndTime(), end.AddDays(ticket->repeatDays()));

    // Fifteen hours reach the next day and 48 more add two, so one request pays for three days.
    // With the day paid at the start, that makes 4 daily amounts.
    clock.Advance(TimeSpan::FromHours(15 + 48));
    Launch();
    EXPECT_TRUE(UserManager::ReqSeasonDailyReward());
    EXPECT_EQ(UserManager::GetMoney(daily.type()), 4 * daily.amount());

    // Two tickets cover twice repeatDays from the first purchase, and some days have gone already,
    // so this step surely ends beyond both.
    clock.Advance(TimeSpan::FromDays(2 * ticket->repeatDays()));
    Launch();
    EXPECT_FALSE(UserManager::isInSeasonTicket().Value() || UserManager::ReqSeasonDailyReward());
}

} // namespace

} // namespace halvek
