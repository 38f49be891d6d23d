/*
 * Exercises the static DungeonManager on a profile that holds 20 keys: why an entry is refused,
 * what a finished run pays, and when the badge is lit. Refusals reach the tests through events,
 * payments through the user's balances. Recording a run spends keys and entries, so the order of
 * calls within a test decides the expected numbers.
 */
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/stage/flow/game_scene.h"
#include "support/journey_test.h"

namespace halvek {
namespace {

class DungeonTest : public JourneyTest {
protected:
    /// Open on Fridays, the fixture's day; the Mint takes three keys and three entries a day.
    static constexpr int kForge = 1, kMint = 5, kHoard = 7;
    static constexpr int kClosedOnFriday = 3;

    static DungeonManager::Dungeon Row(int id) { return HalvekDungeonList::GetData(id); }
    static int keys() { return DungeonManager::dungeonKey().Value(); }

    /// The reason given, or "" when the entry is allowed.
    static std::string Refusal(int id, int betting) {
        // Stays "silent" when the check fails without raising one of the four events, as a betting
        // of 0 does.
        std::string reason = "silent";
        // The handlers write to the local reason. The listener they are tied to is declared after
        // it and therefore destroyed before it.
        const Tracked listener;
        DungeonManager::onNotOpenDay.Add({&listener, [&] { reason = "day"; }});
        DungeonManager::onNotEnoughDungeonKey.Add({&listener, [&] { reason = "keys"; }});
        DungeonManager::onNotEnoughDungeonSpecialKey.Add({&listener, [&] { reason = "special keys"; }});
        DungeonManager::onNotEnoughEntryCount.Add({&listener, [&] { reason = "entries"; }});
        return DungeonManager::CheckEnterDungeon(Row(id), betting, true) ? "" : reason;
    }
};

TEST_F(DungeonTest, EntriesAreRefusedForTheFirstReasonThatHolds) {
    EXPECT_EQ(Refusal(kForge, 10), "");
    // Ten bettings pass on 20 keys and eleven do not, so one betting costs two keys here.
    EXPECT_EQ(Refusal(kForge, 11), "keys");
    // The price must not wrap around: twice the largest int is -2 in 32 bits, which would look
    // affordable.
    EXPECT_EQ(Refusal(kForge, std::numeric_limits<int>::max()), "keys");
    EXPECT_EQ(Refusal(kForge, 0), "silent");
    EXPECT_EQ(Refusal(kClosedOnFriday, 11), "day");
    EXPECT_EQ(Refusal(kHoard, 1), "special keys");
    // Four bettings would cost 12 of the 20 keys, so the limit of three entries is what refuses
    // them.
    EXPECT_EQ(Refusal(kMint, 4), "entries") << "even before the first record";

    DungeonManager::RecordDungeon(Row(kMint), 2);
    EXPECT_EQ(Refusal(kMint, 2), "entries");
    EXPECT_EQ(Refusal(kMint, 1), "");
    // The entry count starts afresh on a later day. Three bettings need 9 keys, and the recorded
    // run left 14.
    PassTime(TimeSpan::FromDays(2));
    EXPECT_EQ(Refusal(kMint, 3), "");
}

TEST_F(DungeonTest, ARunIsSettledAtItsOwnBettingAndSurvivesAKill) {
    ASSERT_TRUE(DungeonManager::ReqEnterDungeon(kMint, 2));
    GameScene::SetCurrentStage(Row(kMint), GameScene::MODE::DUNGEON);
    EXPECT_FALSE(DungeonManager::ReqEnterDungeon(kForge, 10));
    GameScene::SetCurrentStage(nullptr, GameScene::MODE::NORMAL);

    DungeonManager::AddDungeonDrop(CURRENCY::GOLD, 100);
    DungeonManager::AddDungeonDrop(CURRENCY::DUNGEON_SPECIAL_KEY, 5);
    DungeonManager::AddDungeonDrop(CURRENCY::DUNGEON_KEY, 1);
    DungeonManager::AddDungeonDrop(CURRENCY::GOLD, 50);
    const DungeonManager::Drops collected{
        {CURRENCY::GOLD, 150}, {CURRENCY::DUNGEON_KEY, 1}, {CURRENCY::DUNGEON_SPECIAL_KEY, 5}};
    // Without arguments the call settles the run opened by ReqEnterDungeon. The drops it returns
    // are not yet multiplied by the betting.
    EXPECT_EQ(DungeonManager::RecordDungeon(), collected);
    EXPECT_TRUE(DungeonManager::dungeonDrops().empty());

    Launch();
    // 150 gold times the betting of 2, read after a launch and so from the saved game.
    EXPECT_EQ(UserManager::userGold().Value(), 300);
    EXPECT_EQ(keys(), 20 - 6 + 2);
    EXPECT_EQ(DungeonManager::dungeonSpecialKey().Value(), 10);
    EXPECT_EQ(DungeonManager::GetTodayEntryCount(kMint), 2);
    // The run leaves 16 keys, and one whole cool-down adds one.
    PassTime(TimeSpan::FromSeconds(DungeonManager::DUNGEON_KEY_COOLTIME));
    EXPECT_EQ(keys(), 17);
}

TEST_F(DungeonTest, TheBadgeFollowsLevelAndKeys) {
    ReachPlayerLevel(DungeonManager::DUNGEON_OPEN_LEVEL - 1);
    EXPECT_FALSE(DungeonManager::isExistEnterableDungeon().Value());
    ReachPlayerLevel(DungeonManager::DUNGEON_OPEN_LEVEL);
    EXPECT_TRUE(DungeonManager::isExistEnterableDungeon().Value());
    DungeonManager::RecordDungeon(Row(kForge), 10);
    EXPECT_FALSE(DungeonManager::isExistEnterableDungeon().Value());
}

} // namespace
} // namespace halvek
