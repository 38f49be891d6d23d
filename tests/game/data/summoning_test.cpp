/*
 * Runs UnitGenerator through a player's day: points refill with time, summons spend them, and
 * research, speed-up, auto play or a season ticket change the pace. The fixture prepares a profile
 * and then fires the game-start hook, so each test begins with a running generator. Tests advance
 * time with PassTime or RunSeconds and read the generator's static values, while EventLog objects
 * count the events fired from their creation on. Where an option or a counter changes directly,
 * frames must run before the derived value is read.
 */
#include "framework/cloud/cloud_manager.h"
#include "game/data/profile_fixture.h"

namespace halvek {

namespace {

class Summoning : public Profile {
protected:
    void SetUp() override {
        Profile::SetUp();
        DataHooks::onStartGame.Call();
    }

    static int Points() { return UnitGenerator::genPoint().Value(); }

    /// Dismisses each recruit, so that the room never fills.
    static void SummonMany(int count) {
        // One point per summon is added first, so the stock ends where it began and any count can
        // be summoned. The loop dereferences each summon's result, so a refused summon would crash
        // here.
        UnitGenerator::AddGenPoint(count);
        for (int i = 0; i < count; ++i) {
            UserManager::GetUnitRank(1)->DelInstance(UnitGenerator::ReqGenUnit({})->GetKey());
        }
        RunFrames();
    }
};

TEST_F(Summoning, PointsComeBackWholeFromTheFirstSummonAndStopAtTheMaximum) {
    PassTime(TimeSpan::FromHours(1));
    for (int i = 0; i < 7; ++i) UnitGenerator::ReqGenUnit({});
    // Six seconds fall short of the 6.5-second interval, so the 3 points left from 10 after seven
    // summons stay at 3. At 20 seconds three intervals (19.5 seconds) have passed, giving 6, and
    // the countdown shows a whole interval again.
    PassTime(TimeSpan::FromSeconds(6));
    EXPECT_EQ(Points(), 3);
    PassTime(TimeSpan::FromSeconds(14));
    EXPECT_EQ(Points(), 6);
    EXPECT_NEAR(UnitGenerator::unitGenRemainTime(), 6.5f, 0.1f);

    // A clock set back must neither take points away nor stall the refill: the next point still
    // comes within 7 seconds, not after three hours.
    PassTime(TimeSpan::FromHours(-3));
    EXPECT_EQ(Points(), 6);
    PassTime(TimeSpan::FromSeconds(7));
    EXPECT_EQ(Points(), 7);
    // A hundred seconds would pay for 15 points, but the stock stops at 10 and the countdown rests
    // at zero.
    PassTime(TimeSpan::FromSeconds(100));
    EXPECT_EQ(Points(), 10);
    EXPECT_EQ(UnitGenerator::unitGenRemainTime(), 0.0f);
}

TEST_F(Summoning, AHigherMaximumFillsAtOnceForAPlayerWhoNeverSummoned) {
    // The fraction is dropped, so 10 + 2.7 gives a maximum of 12. No time passes beyond the
    // frames, so the two new points cannot come from the refill.
    OptionList::AddOption(OPTION::UNIT_SUMMON_AMOUNT, 2.7f);
    RunFrames();
    EXPECT_EQ(Points(), 12);
}

TEST_F(Summoning, IsRefusedWithoutAPointOrAPlace) {
    const EventLog notReady(UnitGenerator::onSummonNotReady), full(UnitGenerator::onFullRoom);
    // Each loop ends at its first refusal, which is why each event is expected exactly once.
    while (UnitGenerator::ReqGenUnit({})) {
    }
    EXPECT_EQ(notReady.count(), 1);

    UnitGenerator::AddGenPoint(5);
    // One of the five points buys the last place; the refusal that follows costs nothing, so 4
    // remain.
    while (UnitGenerator::ReqGenUnit({})) {
    }
    EXPECT_EQ(full.count(), 1);
    EXPECT_EQ(Points(), 4);

    OptionList::AddOption(OPTION::WAITING_ROOM_CAPACITY, 1.0f);
    EXPECT_TRUE(UnitGenerator::ReqGenUnit({}));
}

TEST_F(Summoning, SlowsAsTheDaysSummonsAddUpUntilAnAdOrTheNextDay) {
    const auto interval = [] { return UnitGenerator::unitGenInterval().Value(); };
    // The slowdown starts exactly at the 2500th summon: 2499 keep 6.5 seconds, one more doubles
    // it, and 7000 in total make it five times as long.
    SummonMany(2499);
    EXPECT_EQ(interval(), 6.5f);
    SummonMany(1);
    EXPECT_EQ(interval(), 13.0f);
    SummonMany(4500);
    EXPECT_EQ(interval(), 32.5f);

    UnitGenerator::RefillSummonCount();
    RunFrames();
    EXPECT_EQ(UnitGenerator::currentSummonCount(), 1500);
    PassTime(TimeSpan::FromHours(15));
    EXPECT_EQ(UnitGenerator::currentSummonCount() + UnitGenerator::summonCountSlow().Value(), 0);
    EXPECT_EQ(UnitGenerator::summonDayNormalRefillPoint().value(), 3);
}

TEST_F(Summoning, SpeedUpHalvesTheIntervalWhileItsTimeLasts) {
    // The argument true asks for payment in gems, and a refused payment must not start the
    // speed-up. With false it is granted free.
    UnitGenerator::AddSpeedUpTime(true);
    RunFrames();
    EXPECT_FALSE(UnitGenerator::isSpeedUp().Value()) << "there were no gems to pay with";

    UnitGenerator::AddSpeedUpTime(false);
    // The two runs bracket the end of the effect: still halved at 595 seconds, over by 605.
    RunSeconds(595);
    EXPECT_EQ(UnitGenerator::unitGenInterval().Value(), 3.25f);
    RunSeconds(10);
    EXPECT_EQ(UnitGenerator::unitGenInterval().Value(), 6.5f);
    EXPECT_EQ(UnitGenerator::speedUpRemainTime().Value(), 0);
}

TEST_F(Summoning, ResearchOpensAutoSummonAndAutoMerge) {
    const EventLog summons(UnitGenerator::onAutoSummoned), merges(UnitGenerator::onAutoMerged);
    RunSeconds(20);
    EXPECT_EQ(summons.count(), 0);

    GiveEveryCurrency(kFortune);
    ASSERT_TRUE(UserManager::ReqLabLevelUp(kAutoSummonResearch));
    // Three and a half intervals leave half an interval of slack on either side of the third
    // summon. The interval is read after the purchase, as the research has just changed the
    // options.
    RunSeconds(3.5 * OptionList::GetFinalValue(OPTION::UNIT_AUTO_SUMMON_INTERVAL, 0.0f));
    EXPECT_EQ(summons.count(), 3);
    EXPECT_EQ(merges.count(), 0);

    ASSERT_TRUE(UserManager::ReqLabLevelUp(kAutoMergeResearch));
    RunSeconds(1.2 * OptionList::GetFinalValue(OPTION::UNIT_AUTO_MERGE_INTERVAL, 0.0f));
    EXPECT_EQ(merges.count(), 1);
}

TEST_F(Summoning, ARestoreTakesBackWhatWasResearchedSinceTheBackup) {
    CloudManager::SaveCloud();
    RunFrames(2);
    GiveEveryCurrency(kFortune);
    // Buying a level of every research in the table means that any effect the restore failed to
    // undo could show up below.
    for (const int research : HalvekLab::Table().Keys()) ASSERT_TRUE(UserManager::ReqLabLevelUp(research));

    CloudManager::LoadCloud();
    RunFrames(2);
    // An equal pair gives auto merge something to do, so a count of zero shows that it is off and
    // not merely idle.
    GiveSoldier(2);
    GiveSoldier(2);
    const EventLog summons(UnitGenerator::onAutoSummoned), merges(UnitGenerator::onAutoMerged);
    RunSeconds(60);

    EXPECT_EQ(summons.count() + merges.count(), 0);
    EXPECT_EQ(UnitGenerator::genPointMax().Value(), 10);
    EXPECT_EQ(UnitGenerator::unitGenInterval().Value(), 6.5f);
}

TEST_F(Summoning, AutoPlaySummonsMergesAndOpensTheChestButLeavesMarshalsAndTheTeam) {
    // Declared before the two replacements because both lambdas capture it by reference.
    bool isChestReady = true;
    const Changed ready(DataHooks::isChestReady, [&] { return isChestReady; });
    const Changed open(DataHooks::openChest, [&] { isChestReady = false; });
    GiveSoldier(10);
    GiveSoldier(10);
    UserManager::AddUserGem(100);

    UnitGenerator::AddAutoPlayTime(true);
    RunSeconds(0.4);
    EXPECT_TRUE(isChestReady);
    RunSeconds(6);

    EXPECT_FALSE(isChestReady);
    // Equal pairs rise one rank per merge, so a rank 4 soldier stands for eight rank 1 recruits.
    // The two rank 10 soldiers are an equal pair as well, yet must be left alone.
    EXPECT_EQ(UserManager::GetUnitRank(4)->amount(), 1);
    EXPECT_EQ(UserManager::GetUnitRank(10)->amount(), 2);
    EXPECT_TRUE(UserManager::teamNormal()->GetMemberUnit(0));
    EXPECT_EQ(UnitGenerator::autoPlayRemainTime().Value(), 2394);
    EXPECT_EQ(UserManager::userGem().Value(), 0);
}

TEST_F(Summoning, ASeasonTicketPlaysWithoutUsingTheStoredTime) {
    UnitGenerator::AddAutoPlayTime(false);
    const auto ticket = HalvekShop::GetTabProducts(4)->front();
    UserManager::RewardProduct(ticket);
    RunSeconds(30);
    EXPECT_EQ(UnitGenerator::summonMaxCountNormal(), 10000);
    EXPECT_EQ(UnitGenerator::autoPlayDayRemainCount().value(), 2);

    // Once the ticket has run out, the 600 free seconds are still whole, although auto play ran
    // for 30 seconds under it. Only then are they used up, within the 605 seconds that follow.
    PassTime(TimeSpan::FromDays(ticket->repeatDays() + 1));
    EXPECT_EQ(UnitGenerator::autoPlayRemainTime().Value(), 600);
    RunSeconds(605);
    EXPECT_FALSE(UnitGenerator::isAutoPlay().Value());
}

} // namespace

} // namespace halvek
