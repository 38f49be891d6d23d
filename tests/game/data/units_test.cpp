/*
 * Exercises what a player does with owned units: merging soldiers, raising and converting heroes,
 * and arranging the team. Requests go through UserManager, and the tests check the result together
 * with the balances, events and stored state around it. A recurring rule is that a refused request
 * changes nothing, which is why several tests compare a snapshot or count events after a refusal.
 * Some tests launch the game again, so that what they read comes from the save.
 */
#include "foundation/prefs/base64.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "game/data/profile_fixture.h"
#include "game/data/settings/game_settings.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/tables/halvek_treasure.h"
#include "game/data/tables/halvek_unit_reward.h"

namespace halvek {

namespace {

using Merging = Profile;
using Heroes = Profile;
using Teams = Profile;

TEST_F(Merging, TwoEqualSoldiersMakeTheNextRankWhereTheFirstStood) {
    const auto a = GiveSoldier(3);
    a->SetPosition({4, 5});
    // The new soldier takes the place of the first argument, so the order of the two matters.
    const auto result = UserManager::MergeUnit(a, GiveSoldier(3));

    EXPECT_EQ(result->GetUserUnit()->rank(), 4);
    EXPECT_EQ(result->position(), Vector2(4, 5));
    EXPECT_EQ(UserManager::GetUnitRank(3)->amount(), 0);
}

TEST_F(Merging, IsRefusedUnchangedUnlessBothAreHeldFreeAndAlike) {
    // This soldier is used up by the merge on the next line, but the pointer stays, standing for a
    // stale reference that a caller might still hold.
    const auto merged = GiveSoldier(1);
    UserManager::MergeUnit(merged, GiveSoldier(1));
    const auto free = GiveSoldier(1);
    // The profile starts with a soldier in the team, and this is that rank 1 unit.
    const auto member = UserManager::GetUnitRank(1)->instances().front();
    const auto shiny = GiveSoldier(11);
    const Json before = Snapshot();

    // The list covers the soldier paired with itself, one already used up, a team member, another
    // rank and none at all. Each is tried in both positions, as a check on one argument alone
    // would miss half the cases.
    for (const UserManager::Soldier& other : {free, merged, member, shiny, {}}) {
        EXPECT_FALSE(UserManager::MergeUnit(free, other));
        EXPECT_FALSE(UserManager::MergeUnit(other, free));
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Merging, KeepsBothSoldiersWhenTheResultCannotBeMade) {
    const auto a = GiveSoldier(5), b = GiveSoldier(5);
    const Json before = Snapshot();
    // Rank 5 soldiers would become rank 6, so breaking that row makes the merge fail at its
    // result, after both soldiers have passed the checks. Neither may be lost by then.
    const Changed withoutCharacter(HalvekCharNormal::GetRankData(6)->Key, 42);

    EXPECT_FALSE(UserManager::MergeUnit(a, b));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Merging, ShinesOnlyOnceAMarshalWasOwnedAndMoreSurelyAfterEachMiss) {
    const auto mergeCaptains = [] {
        return UserManager::MergeUnit(GiveSoldier(9), GiveSoldier(9))->GetUserUnit()->rank();
    };
    // Never on the first roll after a hit, and always on the second.
    const Changed base(MergeSetting::value().m_fShinyBaseRate, -1.0f);
    // A miss lifts the rate from -1 to 199, far above certainty, and a hit sets it back.
    const Changed increase(MergeSetting::value().m_fShinyIncreaseRate, 200.0f);

    // The first merge makes the first marshal and does not count as a miss; otherwise the second
    // would already shine. After that, miss and hit alternate.
    for (const int rank : {10, 10, 11, 10, 11}) EXPECT_EQ(mergeCaptains(), rank);
}

TEST_F(Merging, MarshalsMakeHeroesAndPiecesAndBackTheGameUp) {
    const EventLog merges(UserManager::onUnitMergedHero);
    for (const auto& [a, b] : {std::pair{10, 10}, {10, 11}, {11, 11}}) {
        ASSERT_TRUE(UserManager::MergeUnit(GiveSoldier(a), GiveSoldier(b)));
        // Each rank 10 soldier yields a plain piece and each rank 11 a shiny one: 10 and 11 give
        // 22 - 21 = 1 and 21 - 20 = 1. Over the three merges that makes three of each.
        EXPECT_THAT(merges.calls.back(), testing::FieldsAre(testing::NotNull(), 22 - a - b, a + b - 20));
    }
    EXPECT_EQ(UserManager::userPiece().Value(), 3);
    EXPECT_EQ(UserManager::userPieceShiny().Value(), 3);
    // The six marshals are gone and heroes are not counted as instances, so just the starting
    // soldier remains.
    EXPECT_EQ(UserManager::unitInstanceCount(), 1);
    RunFrames(2);
    EXPECT_TRUE(platform.cloud->savedGame);

    const auto prize = HalvekTreasure::GetGroupData(HalvekTreasure::MERGE_NORMAL)->m_lstTreasures.front();
    // The huge weight makes this treasure practically certain to be drawn, so the outcome can be
    // compared with an exact number of copies.
    const Changed certain(prize->Weight, 1e9f);
    const Changed threeCopies(prize->RewardCount, 3);
    const int held = GiveHero(prize->RewardID, 1)->amount();
    EXPECT_EQ(UserManager::MergeUnit(GiveSoldier(10), GiveSoldier(10))->GetUserUnit()->amount(), held + 3);
}

TEST_F(Heroes, LevelsArePaidOneByOneAndGrantedWholeOrNotAtAll) {
    const auto hero = GiveHero(kCinder, 1);
    const auto row = hero->heroData();
    // Three levels from level 1 cost the prices of levels 1, 2 and 3 together.
    const std::int64_t price = row->GetLevelUpGold(1) + row->GetLevelUpGold(2) + row->GetLevelUpGold(3);
    const EventLog shortages(UserManager::onNotEnoughGold);

    UserManager::AddUserGold(price - 1);
    // One gold short refuses all three levels, though the first could be paid. The event names the
    // full price, and no gold is taken, so a single gold more is enough.
    EXPECT_FALSE(UserManager::ReqUnitLevelUp(kCinder, 3));
    EXPECT_THAT(shortages.calls, testing::ElementsAre(std::tuple(price)));
    UserManager::AddUserGold(1);
    EXPECT_TRUE(UserManager::ReqUnitLevelUp(kCinder, 3));
    EXPECT_EQ(UserManager::userGold().Value(), 0);

    // With the largest possible balance, the refusals below cannot be for lack of gold. The
    // balance is zero before this, so the addition does not overflow.
    UserManager::AddUserGold(std::numeric_limits<std::int64_t>::max());
    // The hero is at level 4, so MaxLv - 3 is one level too many and MaxLv - 4 just reaches the
    // top. Adding the largest int to the level would overflow if the check were written as a plain
    // sum.
    for (const int levels : {0, -3, row->MaxLv - 3, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(UserManager::ReqUnitLevelUp(kCinder, levels));
    }
    EXPECT_TRUE(UserManager::ReqUnitLevelUp(kCinder, row->MaxLv - 4));
}

TEST_F(Heroes, EvolvingAsksForSoulsThenGoldThenCopiesAndTheBadgeFollows) {
    const auto hero = GiveHero(kTinker, 1);
    const auto price = HalvekEvolvePrice::GetData(1);
    // The hero is held once, so a price of two copies makes the last of the three conditions fail
    // too.
    const Changed moreThanHeld(price->UnitCount, 2);
    // Fetched once and kept, so the badge has to follow later changes of money and copies.
    const auto badge = UserManager::GetHeroUpgradeIndicator(kTinker);
    const EventLog noSouls(UserManager::onNotEnoughSoul), noGold(UserManager::onNotEnoughGold);
    const EventLog noCopies(UnitHero::onNotEnoughUnit);
    // The badge and the request must agree. The counts are running totals, and each call may raise
    // just one of them, which proves that the check stops at the first thing missing.
    const auto expectRefusals = [&](int souls, int gold, int copies) {
        EXPECT_FALSE(badge->isEvolvable() || UserManager::ReqUnitEvolve(kTinker));
        EXPECT_THAT((std::array{noSouls.count(), noGold.count(), noCopies.count()}),
                    testing::ElementsAre(souls, gold, copies));
    };

    expectRefusals(1, 0, 0);
    UserManager::AddUserSoul(price->Grade_1_Soul);
    expectRefusals(1, 1, 0);
    UserManager::AddUserGold(price->Grade_1_Gold);
    expectRefusals(1, 1, 1);
    GiveHero(kTinker, price->UnitCount - 1);
    EXPECT_TRUE(badge->isEvolvable());

    ASSERT_TRUE(UserManager::ReqUnitEvolve(kTinker));
    // The sum is zero only if the copies, gold and souls were each spent to the last.
    EXPECT_EQ(hero->amount() + UserManager::userGold().Value() + UserManager::userSoul().Value(), 0);
    // After one evolution the second value applies. It must replace the first in the option's
    // total and not be added to it.
    EXPECT_FLOAT_EQ(OptionList::GetOption(hero->heroData()->Evolve_StatOption),
                    hero->heroData()->Evolve_2_StatValue);
    EXPECT_FALSE(UserManager::isExistEvolveOrUpgradableHeroes());
}

TEST_F(Heroes, AnUpgradeNeedsItsGradeAndTheCoinsOfItsElement) {
    const auto hero = GiveHero(kCinder, 1);
    const Changed price(hero->heroData()->Upgrade_1_PriceBase, 10.0f);
    const EventLog shortages(UserManager::onNotEnoughElementCoin);
    // Plenty of coins of the wrong element must not help a fire hero.
    UserManager::AddMoney(CURRENCY::COIN_WATER, 1000);
    EXPECT_FALSE(UserManager::ReqUnitUpgradeOption(hero, 1));
    EXPECT_THAT(shortages.calls, testing::ElementsAre(std::tuple(10, CharacterElement::Fire)));

    UserManager::AddMoney(CURRENCY::COIN_FIRE, 1000);
    EXPECT_EQ(UserManager::GetHeroUpgradeIndicator(kCinder)->upgradableCount(), 1);
    // Slots 0 and 6 lie outside the five that exist, and slot 2 needs a higher grade than the hero
    // has.
    for (const int slot : {0, 2, 6}) EXPECT_FALSE(UserManager::ReqUnitUpgradeOption(hero, slot));
    EXPECT_TRUE(UserManager::ReqUnitUpgradeOption(hero, 1));
    EXPECT_EQ(UserManager::GetMoney(CURRENCY::COIN_FIRE), 990);
}

TEST_F(Heroes, BoughtCriticalsCountInTheRollOfAUnitOfThatElement) {
    const std::shared_ptr<IUnit> hero = GiveHero(kCinder, 1);
    const std::shared_ptr<IUnit> soldier = UserManager::GetUnitRank(1);
    const Changed seldom(HalvekCharNormal::GetRankData(1)->CriRate, 0.05f);
    // A bonus of 1.0 makes each roll of a fire unit critical. The soldier keeps its 0.05, about 5
    // hits in 100, so the limit of 20 leaves wide room for chance.
    OptionList::AddOption(OPTION::HAS_FIRE_CRIT_RATE_ADD, 1.0f);
    OptionList::AddOption(OPTION::TEAM_CRIT_DMG_ADD, 2.0f);

    int heroHits = 0, soldierHits = 0;
    for (int roll = 0; roll < 100; ++roll) {
        heroHits += UnitExtensions::CheckCritical(hero);
        soldierHits += UnitExtensions::CheckCritical(soldier);
    }
    EXPECT_EQ(heroHits, 100);
    EXPECT_LT(soldierHits, 20);
    // The overload that takes the row knows nothing of bought options, so the difference is
    // exactly the team bonus.
    EXPECT_FLOAT_EQ(UnitExtensions::GetCriticalDamage(soldier),
                    UnitExtensions::GetCriticalDamage(soldier->halvekCharData()) + 2);
}

TEST_F(Heroes, ConversionTakesOnlyCopiesThatAreHeldAndSavesThem) {
    GiveHero(kTinker, 5);
    GiveHero(kCinder, 1);
    GiveHero(kVolta, 1);
    const auto terms = HalvekUnitReward::GetData(101);
    const Changed noShinyPieces(terms->Conversion_Reward_PieceShiny, 0);
    // Gold for exactly two copies, so any further copy converted would be one too many to pay for.
    UserManager::AddUserGold(2 * terms->Conversion_Gold);
    const EventLog rewards(UserManager::onUnitHeroConversionReward);
    const EventLog payments(UserManager::onMoneyChanged);

    // Nothing in this request can be converted: one hero is held once but asked for twice, the
    // other is asked for zero times. No reward or payment event may fire.
    EXPECT_FALSE(UserManager::ReqHeroConversion({{kCinder, 2}, {kVolta, 0}}));
    EXPECT_EQ(rewards.count() + payments.count(), 0);
    // Entries that cannot be met are skipped whole, not reduced to what is held: of three entries
    // just the two copies of the first count.
    ASSERT_TRUE(UserManager::ReqHeroConversion({{kTinker, 2}, {kCinder, 2}, {kVolta, -3}}));
    // The amounts below are read after a launch and so show what was saved.
    Launch();

    EXPECT_EQ(UserManager::GetHero(kTinker)->amount(), 3);
    EXPECT_EQ(UserManager::GetHero(kCinder)->amount(), 1);
    EXPECT_EQ(UserManager::GetHero(kVolta)->amount(), 1);
    EXPECT_EQ(UserManager::userGold().Value(), 0);
    // A reward of zero, here the shiny pieces, is left out of the list.
    EXPECT_THAT(
        std::get<0>(rewards.calls.at(0)),
        testing::ElementsAre(CurrencyAmount{CURRENCY::SOUL_STONE, 2 * terms->Conversion_Reward_SoulStone},
                             CurrencyAmount{CURRENCY::PIECE, 2 * terms->Conversion_Reward_Piece}));
}

TEST_F(Heroes, ThePriceOfAHugeConversionDoesNotWrap) {
    constexpr int kCopies = 500'000;
    GiveHero(kTinker, 1)->AddAmount(kCopies);
    const Changed each(HalvekUnitReward::GetData(101)->Conversion_Gold, 5000);
    std::int64_t soul, pieces, shinyPieces;
    // 500,000 copies at 5000 gold make 2.5 billion, above the 32-bit limit of 2,147,483,647.
    // Wrapped, the price would be negative and look affordable to a player without gold.
    EXPECT_EQ(UserManager::GetHeroConversionPrice({{kTinker, kCopies}}, soul, pieces, shinyPieces),
              2'500'000'000);
    EXPECT_FALSE(UserManager::ReqHeroConversion({{kTinker, kCopies}}));
}

TEST_F(Teams, AFigureMovesSwapsOrReplacesWithOneEventEach) {
    const auto team = UserManager::teamNormal();
    const auto first = team->GetMemberUnit(0);
    const UserManager::Figure second = GiveSoldier(1), hero = GiveHero(kTinker, 1);
    const EventLog changes(Team::onChanged);
    // An index of -1 means that the figure is not in the team.
    const auto expectSlots = [&](int ofFirst, int ofSecond, int ofHero) {
        EXPECT_THAT((std::array{team->GetMemberIndex(first), team->GetMemberIndex(second),
                                team->GetMemberIndex(hero)}),
                    testing::ElementsAre(ofFirst, ofSecond, ofHero));
    };

    // The first figure holds slot 0, so the first empty slot is 1. It then moves to 4, swaps with
    // the second figure, and is finally replaced by the hero.
    UserManager::AddTeamMemberToEmptySlot(team, second);
    UserManager::AddTeamMember(team, 4, first);
    expectSlots(4, 1, -1);
    UserManager::AddTeamMember(team, 4, second);
    expectSlots(1, 4, -1);
    UserManager::AddTeamMember(team, 1, hero);
    expectSlots(-1, 4, 1);
    // The replaced figure now waits outside the team, while the one held hero is in it.
    EXPECT_TRUE(UserManager::IsExistWaitingUnit(team, nullptr));
    EXPECT_FALSE(UserManager::IsExistWaitingHero(team, nullptr));

    // Refused in turn: a move to the slot already held, a slot past the last index of 5, a hero
    // the player does not own, and removal of a figure not in the team. None adds to the four
    // events.
    EXPECT_FALSE(UserManager::AddTeamMember(team, 1, hero));
    EXPECT_FALSE(UserManager::AddTeamMember(team, 6, first));
    EXPECT_FALSE(UserManager::AddTeamMember(team, 0, std::make_shared<UnitHero>(kVolta)));
    EXPECT_FALSE(UserManager::DelTeamMember(team, first));
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(Teams, ANewMemberStandsInTheWidestGap) {
    const auto team = UserManager::teamNormal();
    const Changed limit(GameSettings::value().PlayerMoveLimit, 20.0f);
    // Repeated because the position is drawn at random and must fall between -15 and -5 each time.
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(team->GetNewMemberPosition(), -10.0f, 5.0f);

    team->SetMember(1, GiveSoldier(1));
    team->GetMember(0)->SetPosition({2, 0, 0});
    team->GetMember(1)->SetPosition({-2, 0, 0});
    // With the limit at 3 the gaps at the edges are 1 wide and the one between the members is 4,
    // so its middle, 0, wins. At the old limit of 20 the edges would be wider.
    GameSettings::value().PlayerMoveLimit = 3.0f;
    EXPECT_EQ(team->GetNewMemberPosition(), 0.0f);
}

TEST_F(Teams, SoldiersStayDistinctWhenARelaunchRepeatsTheSeed) {
    Random::Seed(5);
    const auto before = GiveSoldier(2);
    // The same seed makes the generator repeat its numbers, so ids drawn from it alone would clash
    // with those of soldiers already saved.
    Random::Seed(5);
    EXPECT_NE(GiveSoldier(2)->uniqueID(), before->uniqueID());
    EXPECT_THAT(before->uniqueID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(Teams, ATeamIsStoredUnderThePublishedNamesAndOneStoredBeforeStillLoadsWhole) {
    // As the game stored its battle team when it wrote a member's class as "Team::Member".
    const std::string storedBefore =
        "AAEAAAD/////AQAAAAAAAAAMDAAAAAZIYWx2ZWsFAQAAAARUZWFtAgAAAAxtX3N6VGVhbU5hbWUMbV9hcnJNZW1iZXJzAgIM"
        "AAAACQIAAAAJAwAAAAYCAAAABk5vcm1hbBADAAAABgAAAAkEAAAACgoJCAAAAAoKBQQAAAAMVGVhbTo6TWVtYmVyAgAAAA1t"
        "X2luc3RhbmNlS2V5CHBvc2l0aW9uAgIMAAAACQUAAAAJBwAAAAUFAAAAD1VuaXRJbnN0YW5jZUtleQIAAAAIdW5pcXVlSUQL"
        "Y2hhcmFjdGVySUQCAAgMAAAACQYAAAD/vZgABgYAAAAkOTEwYTJkZWMtODkwMi00Y2MxLWFmYmEtOGRhMTY1OGVlYzY3BQcA"
        "AAAHVmVjdG9yMwMAAAABeAF5AXoAAAALCwsMAAAAAADwwAAAAAAAAAAAAQgAAAAEAAAACQkAAAAJCwAAAAEJAAAABQAAAAkK"
        "AAAAD+WYAAYKAAAAAAELAAAABwAAAIjBycAAAAAAAAAAAAs=";
    EncryptPrefs::SetString("CLOUD_TEAM_NORMAL", storedBefore);
    Launch();
    // Comparing the whole text checks that the empty slots stay null and that ids and positions
    // come through exactly.
    EXPECT_EQ(ToJson(UserManager::teamNormal()).Dump(),
              R"({"m_szTeamName":"Normal","m_arrMembers":[{"m_instanceKey":{"uniqueID":)"
              R"("910a2dec-8902-4cc1-afba-8da1658eec67","characterID":10010111},"position":[-7.5,0.0,0.0]},)"
              R"(null,null,{"m_instanceKey":{"uniqueID":"","characterID":10020111},)"
              R"("position":[-6.3048744,0.0,0.0]},null,null]})");

    UserManager::SaveTeam();
    // Type names stand as plain text in the decoded bytes, so a substring search is enough to see
    // which name was written.
    const auto stored = Base64::TryDecode(EncryptPrefs::GetString("CLOUD_TEAM_NORMAL", ""));
    ASSERT_TRUE(stored);
    const std::string text(stored->begin(), stored->end());
    EXPECT_THAT(text, testing::HasSubstr("Team+Member"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("Team::Member")));
}

} // namespace

} // namespace halvek
