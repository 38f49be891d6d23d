/*
 * Runs the mission, attendance and chest systems together on a saved profile, with the game's own
 * hooks installed between them. Game events such as a summon or a merge are raised directly, and
 * the tests then read the progress records that MissionManager keeps for daily, guide and
 * achievement rows. Rewards are checked through the user's balances. Relaunch separates what was
 * really saved from what was only in memory, so many claims are tried again after it.
 */
#include "game/battle/team_controller.h"
#include "game/data/settings/reward_setting.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/chest/touch_chest.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/meta.h"
#include "game/meta/mission/mission_manager.h"
#include "game/stage/flow/game_scene.h"
#include "support/event_log.h"
#include "support/profile_test.h"

namespace halvek {
namespace {

constexpr int kRecruitId = 10010111;
constexpr int kRiflemanId = 10010311;
constexpr int kTinkerId = 10020111;

class MissionsTest : public ProfileTest {
protected:
    // Types and hooks are registered here, ahead of the first launch, which SetUp performs.
    MissionsTest() {
        RegisterMetaTypes();
        InstallMetaHooks();
    }

    void SetUp() override { Relaunch(); }

    // Acts as closing and reopening the game: saved values are loaded, the mission scene is built
    // again and the start of the game is announced. The scene must exist before onStartGame is
    // called, and frames run after both steps so that components can react.
    void Relaunch() {
        Launch();
        Build(R"({"base": "System/Missions"})", "Missions");
        RunFrames(2);
        GameScene::onStartGame.Call();
        RunFrames(2);
    }

    template <class Row>
    static const Row& RowOf(QUEST_TYPE type, int subType = 0) {
        // The list holds pointers, hence the two dereferences: one for the iterator, one for the
        // row. There is no check for a miss, so a row with this type and sub-type must exist in
        // the table.
        return **std::ranges::find(*Row::GetMissionList(type), subType, &Row::QuestSubType);
    }

    static void Summon(int times) {
        for (int i = 0; i < times; ++i) UnitGenerator::onSummonUnit.Call(nullptr);
    }

    static void LevelUp(int characterId, int levels) {
        ASSERT_TRUE(UserManager::GetUserUnit(characterId)->LevelUp(levels));
    }

    static std::int64_t Gems() { return UserManager::userGem().Value(); }
};

TEST_F(MissionsTest, DailyAndGuideProgressStopAtTheGoalAndAchievementsRunOn) {
    // The number must exceed the goals of the daily and guide rows, otherwise the stop at the goal
    // would not be seen.
    Summon(70);
    const auto& daily = RowOf<HalvekDailyMission>(QUEST_TYPE::UNIT_SUMMON);
    EXPECT_EQ(MissionManager::GetDailyMissionSave(daily, false)->goalProgress(), daily.questCount());
    for (const auto& row : *HalvekGuideMission::GetMissionList(QUEST_TYPE::UNIT_SUMMON)) {
        EXPECT_EQ(MissionManager::GetGuideMissionSave(*row, false)->goalProgress(), row->questCount());
    }
    const auto& achievement = RowOf<HalvekAchievement>(QUEST_TYPE::UNIT_SUMMON);
    EXPECT_EQ(MissionManager::GetAchievementSave(achievement, false)->goalProgress(), 70);
    // With false as the second argument no record is created, so a mission without progress yields
    // null.
    EXPECT_FALSE(
        MissionManager::GetDailyMissionSave(RowOf<HalvekDailyMission>(QUEST_TYPE::UNIT_MERGE), false));
}

TEST_F(MissionsTest, EachKindOfEventCountsForItsOwnKindOfMission) {
    const auto recruit = [] { ExploreManager::onRecruitUnit.Call(nullptr, nullptr); };
    // Each entry raises its event once, by the real action where that is easy and by calling the
    // event otherwise. Two soldiers of rank 10 merge into a hero, which is a kind of its own.
    const std::pair<QUEST_TYPE, std::function<void()>> cases[] = {
        {QUEST_TYPE::UNIT_MERGE, [] { UserManager::MergeUnit(GiveSoldier(1), GiveSoldier(1)); }},
        {QUEST_TYPE::UNIT_MERGE_HERO, [] { UserManager::MergeUnit(GiveSoldier(10), GiveSoldier(10)); }},
        {QUEST_TYPE::RETURN_STAGE, [] { GameScene::onReturnStage.Call({}); }},
        {QUEST_TYPE::JUMP_STAGE, [] { GameScene::onJumpStage.Call(nullptr); }},
        {QUEST_TYPE::OPEN_CHEST, [] { TouchChest::ReqOpenChest(); }},
        {QUEST_TYPE::OPTION_LEVEL_UP, [] { UserLab::onLabLevelUp.Call(101, 1); }},
        {QUEST_TYPE::ADD_TEAM_MEMBER, [] { Team::onChanged.Call(UserManager::teamNormal()); }},
        {QUEST_TYPE::MOVE_TEAM_MEMBER, [] { TeamController::onCharacterMoved.Call({}); }},
        {QUEST_TYPE::EXPLORE_UNIT_RECRUIT, recruit},
    };
    for (const auto& [type, raise] : cases) {
        // The record is created before the event and read again after it through the same pointer,
        // so progress must be written into the existing record. Checking for 0 first also proves
        // that earlier entries did not count for this type.
        const auto record = MissionManager::GetGuideMissionSave(RowOf<HalvekGuideMission>(type), true);
        EXPECT_EQ(record->goalProgress(), 0) << EnumName(type);
        raise();
        EXPECT_EQ(record->goalProgress(), 1) << EnumName(type);
    }
    // This row names another option than the 101 raised above, so that level-up must not count for
    // it.
    const auto& autoSummon = RowOf<HalvekGuideMission>(QUEST_TYPE::OPTION_LEVEL_UP, 2000080);
    EXPECT_EQ(MissionManager::GetGuideMissionSave(autoSummon, true)->goalProgress(), 0);
}

TEST_F(MissionsTest, ALevelUpCountsOnceForAnySoldierAndSetsTheLevelOfANamedOne) {
    // Sub-type 0 stands for any soldier, other values for the soldier with that id.
    const auto progress = [](int subType) {
        const auto& row = RowOf<HalvekGuideMission>(QUEST_TYPE::UNIT_LEVEL_UP_NORMAL, subType);
        return MissionManager::GetGuideMissionSave(row, true)->goalProgress();
    };
    LevelUp(kRecruitId, 4);
    // Gaining four levels in one call is one level-up for the general mission, and nothing for the
    // rifleman's.
    EXPECT_EQ(std::pair(progress(0), progress(kRiflemanId)), std::pair(1, 0));
    GiveSoldier(3);
    LevelUp(kRiflemanId, 6);
    // The general mission counts a second level-up. The rifleman's takes the level reached, 1 + 6
    // = 7, rather than the number of level-ups.
    EXPECT_EQ(std::pair(progress(0), progress(kRiflemanId)), std::pair(2, 7));
}

TEST_F(MissionsTest, StageMissionsCatchUpWithTheStoredTopStages) {
    // Launches without building the mission scene, so the top stage changes while no manager is
    // there to count it.
    Launch();
    UserManager::stageFire().SetTopStage(37);
    Relaunch();
    const auto progress = [](int element) {
        const auto& row = RowOf<HalvekAchievement>(QUEST_TYPE::STAGE_FIRST_CLEAR, element);
        return MissionManager::GetAchievementSave(row, true)->goalProgress();
    };
    // Element 2 is the fire stage set above. Element 3 was not touched and must stay at 0.
    EXPECT_EQ(std::pair(progress(2), progress(3)), std::pair(37, 0));
}

TEST_F(MissionsTest, ADailyMissionPaysOnceAndItsVideoOnceAfterThat) {
    const auto& row = RowOf<HalvekDailyMission>(QUEST_TYPE::UNIT_SUMMON);
    Summon(row.questCount() - 1);
    // One summon is missing, so this claim fails. The video claim below fails although the goal is
    // then met, because the base reward has not been taken yet.
    MissionManager::RequestDailyMissionReward(row.Key);
    Summon(1);
    MissionManager::RequestDailyMissionAdReward(row.Key);
    EXPECT_EQ(Gems(), 0);

    // The second round runs on the reloaded game and must add nothing to the total.
    for (int launch = 0; launch < 2; ++launch) {
        MissionManager::RequestDailyMissionReward(row.Key);
        MissionManager::RequestDailyMissionAdReward(row.Key);
        EXPECT_EQ(Gems(), row.BaseReward_PriceCount + row.AdReward_PriceCount);
        Relaunch();
    }
}

TEST_F(MissionsTest, DailyMissionsRestartAtMidnightAndWhenTheClockGoesBackADay) {
    const auto& row = RowOf<HalvekDailyMission>(QUEST_TYPE::UNIT_SUMMON);
    Summon(row.questCount());
    // The fixture's clock starts about nine in the morning: this wait ends just before midnight,
    // and the two minutes after it cross into the next day.
    PassTime(TimeSpan::FromMinutes(14 * 60 + 59));
    EXPECT_EQ(MissionManager::completeDailyMissionCount(), 1);
    PassTime(TimeSpan::FromMinutes(2));
    EXPECT_EQ(MissionManager::completeDailyMissionCount(), 0);

    // The restart was not saved, and happens again.
    Relaunch();
    EXPECT_EQ(MissionManager::GetDailyMissionSave(row, false)->goalProgress(), 0);
    Summon(1);
    // An earlier date is a different day too. If only later dates restarted the missions, the one
    // summon would still be counted.
    clock.Advance(TimeSpan::FromDays(-3));
    Relaunch();
    EXPECT_EQ(MissionManager::GetDailyMissionSave(row, false)->goalProgress(), 0);
}

TEST_F(MissionsTest, ProgressInTheFirstFrameOfADayDoesNotCarryYesterdaysOver) {
    Summon(5);
    const Ref<MissionManager> manager = Scene::Find("Missions")->GetComponent<MissionManager>();
    // An automatic summon comes before the manager's own step.
    manager->SetEnabled(false);
    // With the manager disabled, its own step cannot restart the day. The summon has to do so
    // before it counts, or the progress would be 5 + 1 = 6.
    PassTime(TimeSpan::FromDays(1));
    Summon(1);
    const auto& row = RowOf<HalvekDailyMission>(QUEST_TYPE::UNIT_SUMMON);
    EXPECT_EQ(MissionManager::GetDailyMissionSave(row, false)->goalProgress(), 1);
}

TEST_F(MissionsTest, ADailyRecordWhoseRowIsGoneIsDroppedTheNextDay) {
    // The key is in no loaded row, as if the mission had been removed from the table after a
    // record was saved.
    HalvekDailyMission retired;
    retired.Key = 999;
    MissionManager::GetDailyMissionSave(retired, true);
    PassTime(TimeSpan::FromDays(1));
    EXPECT_FALSE(MissionManager::dailyMissionSaves().contains(retired.Key));
}

TEST_F(MissionsTest, AGuideClaimPaysMoneyUnitsAndSummonPointsOnce) {
    EventLog figures(MissionManager::onUnitRewaraded);
    ClearStagesUntil(11);
    // Taken after the stages are cleared, so that whatever clearing them pays is not mistaken for
    // a mission reward.
    const std::int64_t gems = Gems();
    const int points = UnitGenerator::genPoint().Value();
    // Both claims are repeated after a relaunch, and the totals below allow for one payment of
    // each.
    for (int launch = 0; launch < 2; ++launch) {
        MissionManager::RequestGuideMissionReward(10);
        MissionManager::RequestGuideMissionReward(14);
        Relaunch();
    }
    const auto first = HalvekGuideMission::GetData(10), second = HalvekGuideMission::GetData(14);
    EXPECT_EQ(Gems(), gems + first->Reward_PriceCount_1 + second->Reward_PriceCount_1);
    EXPECT_EQ(UnitGenerator::genPoint().Value(), points + second->rewardSummonPoint());
    EXPECT_EQ(figures.count(), 2);
    EXPECT_EQ(UserManager::unitInstanceCount(), 3);
}

TEST_F(MissionsTest, ClaimingAllAchievementsTakesOneStepOfEach) {
    const auto& summons = RowOf<HalvekAchievement>(QUEST_TYPE::UNIT_SUMMON);
    const auto& merges = RowOf<HalvekAchievement>(QUEST_TYPE::UNIT_MERGE);
    // Index 1 is the second step, so the summons are enough for two steps while the merges are
    // enough for one.
    Summon(summons.GetQuestCount(1));
    for (int i = 0; i < merges.GetQuestCount(0); ++i) UserManager::onUnitMerged.Call(nullptr);

    EventLog claims(MissionManager::onAchievementRewardedAll);
    MissionManager::RequestAchievementRewardAll();
    Relaunch();
    EXPECT_EQ(claims.calls.at(0),
              std::tuple(std::vector{summons.rewardMoney()}, std::vector{merges.rewardUnit()}));
    EXPECT_EQ(UserManager::GetUnit(merges.Reward_UnitID)->amount(), 1);
    // The claim took one step of each, which leaves the second summon step still to be claimed.
    EXPECT_EQ(MissionManager::completeAchievementCount(), 1);

    // The first call pays that second step. The next finds the third goal unmet, so with the
    // earlier claim two prices have been paid in total.
    MissionManager::RequestAchievementReward(summons.Key);
    MissionManager::RequestAchievementReward(summons.Key);
    EXPECT_EQ(Gems(), 2 * summons.Reward_PriceCount);
    EXPECT_EQ(MissionManager::GetAchievementSave(summons, false)->goalCount(), summons.GetQuestCount(2));
}

TEST_F(MissionsTest, MilestonesAreCountedApartForSoldiersAndHeroesAndPaidOnce) {
    using Type = UnitCollectionType;
    EXPECT_FALSE(MissionManager::ReqUnitCollectionReward(kRecruitId, Type::LEVEL_UP));
    LevelUp(kRecruitId, 99);
    // Owning ten of the hero completes no milestone by itself; the evolution below does.
    UserManager::AddHero(kTinkerId, 10);
    EXPECT_EQ(MissionManager::completeHeroCollectionCount(), 0);
    ASSERT_TRUE(UserManager::GetHero(kTinkerId)->Evolve());
    // The soldier's level milestone stays unclaimed throughout, which shows that the hero's claim
    // changes the hero count alone.
    EXPECT_EQ(MissionManager::completeUnitCollectionCount(), 1);
    EXPECT_EQ(MissionManager::completeHeroCollectionCount(), 1);

    EXPECT_TRUE(MissionManager::ReqUnitCollectionReward(kTinkerId, Type::EVOLVE));
    EXPECT_EQ(MissionManager::completeHeroCollectionCount(), 0);
    Relaunch();
    EXPECT_FALSE(MissionManager::ReqUnitCollectionReward(kTinkerId, Type::EVOLVE));
    EXPECT_EQ(Gems(), HalvekUnitReward::GetData(101)->evolveReward().amount());
    // After the claim the record holds 2 as the rewarded goal and has moved on to 3 as the next
    // one.
    const auto record = MissionManager::GetUnitEvolveSave(kTinkerId);
    EXPECT_EQ(std::tuple(record->type(), record->rewardGoal(), record->goalCount()),
              std::tuple(Type::EVOLVE, 2, 3));
}

TEST_F(MissionsTest, AttendanceRunsThroughItsCycleAndAMissedDayDoesNotBreakIt) {
    EventLog cycles(AttendanceManager::onInitPeriod);
    for (int day = 1; day <= 7; ++day) {
        // Days are taken strictly in order, and a day's video reward is refused until that day has
        // been attended.
        EXPECT_FALSE(AttendanceManager::ReqAttendDay(day + 1));
        EXPECT_FALSE(AttendanceManager::ReqAdReward(day));
        EXPECT_TRUE(AttendanceManager::ReqAttendDay(day));
        Relaunch();
        EXPECT_FALSE(AttendanceManager::ReqAttendDay(day));
        EXPECT_FALSE(AttendanceManager::ReqAttendDay(day + 1));
        // Three days pass after day 3, yet the cycle goes on with day 4. No time passes after day
        // 7, so the checks below still fall within the finished cycle.
        if (day < 7) PassTime(TimeSpan::FromDays(day == 3 ? 3 : 1));
    }
    // The video of an earlier day can still be claimed while the cycle lasts.
    EXPECT_TRUE(AttendanceManager::ReqAdReward(2));
    Relaunch();
    EXPECT_FALSE(AttendanceManager::ReqAdReward(2));
    EXPECT_EQ(cycles.count(), 0);

    // The date after the seventh day begins a new cycle, which clears the video claims and makes
    // day 1 available again.
    PassTime(TimeSpan::FromDays(1));
    EXPECT_EQ(cycles.count(), 1);
    EXPECT_FALSE(AttendanceManager::IsAdRewarded(2));
    EXPECT_TRUE(AttendanceManager::ReqAttendDay(1));
}

TEST_F(MissionsTest, TheChestWaitsItsIntervalEvenThroughARelaunchOrAClockSetBack) {
    const auto interval = TimeSpan::FromSeconds(RewardSetting::touchChest().genInterval());
    // The clock moves while the game is closed, so readiness has to be worked out from the saved
    // time.
    const auto isReadyAfter = [this](TimeSpan wait) {
        clock.Advance(wait);
        Relaunch();
        return DataHooks::isChestReady();
    };
    EventLog opened(TouchChest::onOpened);
    DataHooks::openChest();
    EXPECT_FALSE(TouchChest::ReqOpenChest());
    const auto [reward] = opened.calls.at(0);
    EXPECT_EQ(UserManager::GetMoney(reward.type()), reward.amount());

    EXPECT_FALSE(isReadyAfter(TimeSpan::FromHours(-1)));
    // Makes up for the hour taken back and stops 3 seconds short of the interval since the
    // opening. Had the setback restarted the wait, the chest would be ready by now.
    EXPECT_FALSE(isReadyAfter(TimeSpan::FromHours(1) + interval - TimeSpan::FromSeconds(3)));
    // The last seconds pass in the running game, so the chest must also become ready without a
    // relaunch.
    RunSeconds(4.0);
    EXPECT_TRUE(TouchChest::isReadyChest().Value());
}

} // namespace
} // namespace halvek
