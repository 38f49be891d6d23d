/*
 * Drives the guide, achievement, collection, reward and player level screens by way of the
 * managers they follow, and checks what a player would then see. Start sets up the missions and
 * the screens and begins the game. A test then changes a save, raises an event or calls a click
 * handler, lets time pass where a screen counts it, and reads the result through IsShown and
 * TextAt.
 */
#include "game/meta/mission/mission_manager.h"
#include "game/stage/flow/game_scene.h"
#include "support/event_log.h"
#include "support/main_screen_test.h"
#include "ui/dashboard/ui_dashboard_menu.h"
#include "ui/guide/ui_guide_mission.h"
#include "ui/mission/ui_achievement_shortcut.h"
#include "ui/mission/ui_unit_collection_item.h"

namespace halvek {
namespace {

class MissionScreensTest : public MainScreenTest {
protected:
    // The missions are built before the screens, and onStartGame is raised once both exist, so
    // each can take part in the start. Anything a test needs from before the game, such as cleared
    // stages, has to be set up ahead of this call.
    void Start(std::string_view screens) {
        Build(R"({"base": "System/Missions"})", "Missions");
        Show(screens);
        GameScene::onStartGame.Call();
        RunFrames(2);
    }

    void StartWithGuide() {
        Start(
            R"({"Guide": {"base": "Screens/Guide/Panel"}, "Dashboard": {"base": "Screens/Dashboard/Dashboard"}})");
    }

    // Claims steps 1 to lastId inclusive in the saves themselves, with no click on the panel, so
    // the screens have to follow the records. Progress is set to each record's own goal, whatever
    // the table asks for.
    static void ClaimGuideUpTo(int lastId) {
        for (int id = 1; id <= lastId; ++id) {
            const auto record = MissionManager::GetGuideMissionSave(id, true);
            record->SetProgress(record->goalCount());
            record->SetRewarded();
        }
    }
};

TEST_F(MissionScreensTest, TheHintAndItsPointerLastAWhileAfterEachChangeAndTheHintUntilTheClaim) {
    StartWithGuide();
    EventLog hints(UIGuideMission::onGuideDetail);
    RunSeconds(7.0);
    // The summon comes at 7 seconds and restarts the time of the pointer: at 14 seconds only 7
    // have passed since the change, so it is still up, and 9 after the change it is gone.
    UnitGenerator::ReqGenUnit({});
    RunSeconds(7.0);
    EXPECT_TRUE(IsShown("Summon/Guide/Task/Mark"));
    EXPECT_EQ(hints.count(), 0);
    RunSeconds(2.0);
    EXPECT_FALSE(IsShown("Summon/Guide/Task/Mark"));

    // With the one above these make three summons, the 3 in "(3/10)" below. The step can now be
    // claimed, and the hint outlasts 20 seconds while the pointer does not.
    for (int i = 0; i < 2; ++i) UnitGenerator::ReqGenUnit({});
    RunSeconds(20.0);
    EXPECT_TRUE(IsShown("Guide/Root/Hint") && IsShown("Guide/Root/Claim"));
    EXPECT_FALSE(IsShown("Summon/Guide/Task/Mark"));

    // Summons made for the first step already count for the seventh.
    ClaimGuideUpTo(6);
    EXPECT_EQ(TextAt("Guide/Root/Name"), "Summon more (3/10)");
}

TEST_F(MissionScreensTest, TheMenuPointerLeadsToItsModeAndHoldsTheHintMeanwhile) {
    StartWithGuide();
    ClaimGuideUpTo(5);
    // First the pointer on the folded menu, then the one on the mode inside the opened bar; at
    // most one of them is expected at a time.
    const auto marks = [this] {
        return std::pair(IsShown("ToUpgrade/Root/Folded"), IsShown("ToUpgrade/Root/Bar/Mode"));
    };
    EXPECT_EQ(marks(), std::pair(true, false));

    const auto menu = At("Menu").GetComponent<UIDashboardMenu>();
    menu->OnClickMenu();
    // Far longer than the summon pointer lasts in the test above; this one stays until the mode is
    // opened.
    RunSeconds(30.0);
    EXPECT_EQ(marks(), std::pair(false, true));
    menu->OnClickUpgrade();
    EXPECT_EQ(marks(), std::pair(false, false));
    menu->OnClickRoom();
}

TEST_F(MissionScreensTest, AFinishedGuideComesBackWhenAnEarlierGameIsRestored) {
    StartWithGuide();
    // The size of the table serves as the last id, which holds while the ids run from 1 without
    // gaps.
    ClaimGuideUpTo(static_cast<int>(HalvekGuideMission::Table().size()));
    EXPECT_FALSE(IsShown("Guide/Root"));

    // Step 2 alone is put back while the later ones stay claimed, so the guide must look for the
    // unclaimed step again when the load completes.
    MissionManager::guideMissionSaves().at(2)->Initialize(1);
    UserManager::onLoadComplete.Call();
    EXPECT_TRUE(IsShown("Guide/Root"));
    EXPECT_EQ(UIGuideMission::questID(), 2);
}

TEST_F(MissionScreensTest, AMilestoneRowShowsTheNextGoalOrTheLastOneClaimed) {
    constexpr int kGunnerId = 10010611;
    Start(
        R"({"Levels": {"base": "Screens/Collection/Row"}, "Grades": {"base": "Screens/Collection/Row", "with": {"type": "EVOLVE"}}})");
    // Enough levels to reach the goals of 100 and 200 together, so two claims can follow each
    // other. After the second no goal is left, and the row keeps the last text with its finished
    // mark.
    GiveSoldier(6)->GetUserUnit()->LevelUp(199);
    const auto levels = At("Levels").GetComponent<UIUnitCollectionItem>();
    levels->SetCollectionInfo(kGunnerId);
    At("Grades").GetComponent<UIUnitCollectionItem>()->SetCollectionInfo(kGunnerId);
    EXPECT_FALSE(IsShown("Grades"));

    const auto shown = [this] {
        return std::tuple(TextAt("Levels/Goal"), IsShown("Levels/Claim/Ready"), IsShown("Levels/Finished"));
    };
    EXPECT_EQ(shown(), std::tuple("Reach level 100", true, false));
    levels->OnClickReward();
    EXPECT_EQ(shown(), std::tuple("Reach level 200", true, false));
    levels->OnClickReward();
    EXPECT_EQ(shown(), std::tuple("Reach level 200", false, true));
}

TEST_F(MissionScreensTest, AShortcutTogglesItsTooltipUntilThereIsAStepToClaim) {
    Start(R"({"Shortcut": {"base": "Screens/Missions/AchievementRow", "children": {"Tip": {"active": false}},
                           "UIAchievementShortcut": {"m_iAchievementID": 1, "m_objTooltip": "Tip"}}})");
    const auto shortcut = At("Shortcut").GetComponent<UIAchievementShortcut>();
    shortcut->OnClickShortcut();
    EXPECT_TRUE(IsShown("Tip"));

    // Now there is a step to claim, so the same click closes the tooltip and takes one reward.
    const auto record = MissionManager::GetAchievementSave(1, true);
    record->SetProgress(record->goalCount());
    shortcut->OnClickShortcut();
    EXPECT_FALSE(IsShown("Tip"));
    EXPECT_EQ(record->rewardCount(), 1);
}

TEST_F(MissionScreensTest, AToastListsOnlyTheNewestRewardAndLeavesOutEmptyOnes) {
    Start(R"({"Toast": {"base": "Screens/Reward/Toast"}, "Pieces": {"base": "Screens/Reward/PiecesToast"}})");
    const auto ticket = std::make_shared<HalvekShop>();
    ticket->RepeatReward_PriceType = CURRENCY::GEM;
    ticket->RepeatReward_PriceCount = 50;

    // All three events come before a frame runs. The season reward, 3 times 50 = 150, replaces the
    // soul stone in the toast, and the merge after it neither adds a row nor pushes the 150 out.
    UserManager::onUnitHeroConversionReward.Call({{CURRENCY::SOUL_STONE, 1}, {CURRENCY::PIECE, 2}});
    UserManager::onSeasonDailyRewardReceived.Call(ticket, 3);
    UserManager::onUnitMergedHero.Call(nullptr, 2, 0);
    RunFrames(2);
    EXPECT_EQ(At("Toast/Root/Items").children().size(), 1);
    EXPECT_EQ(At("Toast/Root/Items").children()[0].Find("Money/Value")->GetComponent<Label>()->text(), "150");
    EXPECT_EQ(At("Pieces/Root/Items").children().size(), 1);
    RunSeconds(3.0);
    EXPECT_FALSE(IsShown("Toast/Root"));
}

TEST_F(MissionScreensTest, OnlyARiseInPlayShowsTheLevelToastAndOpensALock) {
    // Levels gained before the screens exist must raise no toast. Stage 11 still leaves the player
    // below level 3, and stage 21 does not, so only the second call opens the lock.
    ClearStagesUntil(11);
    Start(
        R"({"Toast": {"base": "Screens/PlayerLevel/Toast"}, "Lock": {"base": "Screens/PlayerLevel/Lock", "with": {"level": 3}}})");
    EXPECT_FALSE(IsShown("Toast/Root"));
    EXPECT_TRUE(IsShown("Lock/Cover"));
    EXPECT_EQ(TextAt("Lock/Cover/Level"), "LV. 3");

    ClearStagesUntil(21);
    EXPECT_TRUE(IsShown("Toast/Root"));
    EXPECT_FALSE(IsShown("Lock/Cover"));
}

} // namespace
} // namespace halvek
