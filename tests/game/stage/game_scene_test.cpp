/*
 * Drives the whole stage cycle: start, end by victory, defeat, jump, restart or offline reward,
 * and the start of the stage that follows. The tests bring an end about through the controller,
 * the scene or a static request, then wait until the scene plays again and compare the user's
 * stage number, the mode and the events fired. The central rule is that one ending leads to one
 * new stage, however many further ends arrive meanwhile. Dungeons run through the same cycle but
 * leave the stage number as it was.
 */
#include "engine/math/random.h"
#include "game/battle/game_context.h"
#include "game/data/settings/g.h"
#include "game/stage/flow/game_scene_extension_finish.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/stage_fixture.h"

namespace halvek {
namespace {

// An offline result without unit amounts: the callback is never called, so the stage reached is
// what a test sets.
struct Absence : OfflineResult {
    void CallbackUnitRankAmount(const UnitCallback&) const override {}
};

/// Any stage row as a dungeon, with the monsters of stage 30.
struct TestDungeon : IStage {
    TestDungeon(int row, float seconds) : row(row), seconds(seconds) {}

    int Id() const override { return 1; }
    int stageTableID() const override { return row; }
    float limitTime() const override { return seconds; }
    std::shared_ptr<SpawnGroupDetailDescriptor> GetSpawnGroup(int no) const override {
        return HalvekStage::GetData(CharacterElement::Neutral, 30)->GetSpawnGroup(no);
    }

    int row;
    float seconds;
};

class GameSceneTest : public StageTest {
protected:
    static int StageNo() { return UserManager::curStageNo().Value(); }
    // Wait for this only after the running stage has ended, because the condition already holds
    // while a stage is being played.
    bool AwaitNextStage() {
        return RunUntil([] { return scene().IsPlaying(); }, 12.0);
    }

    static bool EnterDungeon(int row, float seconds) {
        DungeonHooks::reqEnterDungeon = [](int, int) { return true; };
        // The row and the limit are captured by value, since the hook is kept and may be called
        // after this method has returned.
        DungeonHooks::dungeonData = [=] { return std::make_shared<TestDungeon>(row, seconds); };
        return GameScene::ReqEnterDungeon(1, 1);
    }

    // The stage given counts as done, so ComeBack(30) leads on to stage 31.
    static void ComeBack(int stageReached) {
        const auto absence = std::make_shared<Absence>();
        absence->m_iCurrentStage = stageReached;
        scene().ProcessOffline(absence);
    }
};

TEST_F(GameSceneTest, PreparationAndStartEachRunOnce) {
    EventLog started(GameScene::onStartStage);
    UserManager::onLoadComplete.Call();
    GameScene::ReqStartGame();
    Start();
    GameScene::ReqStartGame();
    RunSeconds(1.0);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(Scene::FindComponents<GameController>().size(), 1u);
}

TEST_F(GameSceneTest, ALevelThatCannotBeLoadedIsReportedAndNotStarted) {
    Start();
    // Replaced after Start, so the running stage keeps its waves and the empty list is met when
    // the next one loads.
    UseWaves("[]");
    controller().OnStageClear();
    EXPECT_FALSE(AwaitNextStage());
    EXPECT_FALSE(waves().IsLevelLoaded());
    EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(GameSceneTest, OnlyTheFirstEndPaysOrSetsBack) {
    ClearStagesUntil(20);
    Start();
    EventLog givenUp(GameScene::onGiveupDungeon);
    EventLog stopped(GameSceneExtension_Finish::onStageStopped);
    // The first win moves the user from stage 20 to 21. A second one that counted would give 22,
    // and the defeat and the request to give up must change nothing either.
    scene().WinGame();
    scene().WinGame();
    scene().DefeatGame();
    GameScene::ReqGiveUpDungeon();
    EXPECT_EQ(StageNo(), 21);

    ComeBack(30);
    ASSERT_TRUE(AwaitNextStage());
    EXPECT_EQ(GameScene::currentStage()->Id(), 31) << "a late offline reward still counts";
    EXPECT_EQ(givenUp.count() + stopped.count(), 0);
}

TEST_F(GameSceneTest, AReturnHaltsUntilAnElementIsChosen) {
    ClearStagesUntil(40);
    Start();
    EventLog finished(GameScene::onReturnStageFinished);
    ASSERT_TRUE(GameScene::ReqReturnStage(UserManager::GetReturnInfo()));
    GameScene::ReqRestartStage(CharacterElement::Water);
    EXPECT_FALSE(AwaitNextStage());
    EXPECT_EQ(finished.count(), 1);

    GameScene::ReqRestartStage(CharacterElement::Fire);
    ASSERT_TRUE(AwaitNextStage());
    EXPECT_EQ(StageNo(), 1);
    EXPECT_EQ(scene().Background->CurrentPath(), "Ember");
}

TEST_F(GameSceneTest, ADungeonEndsAtItsTimeLimitAndLeavesTheLineAlone) {
    EventLog finished(GameScene::onFinishDungeon);
    ClearStagesUntil(9);
    Start();

    ASSERT_TRUE(EnterDungeon(208101, 4.0f));
    ASSERT_TRUE(AwaitNextStage());
    EXPECT_EQ(GameScene::currentMode(), GameScene::MODE::DUNGEON);
    EXPECT_EQ(GameScene::stageRemainSeconds().Value(), 4);

    // The wait is a little longer than the limit of 4 seconds, so the limit itself has to end the
    // stage.
    ASSERT_TRUE(RunUntil([] { return !scene().IsPlaying(); }, 4.1));
    // The dungeon is already over here, so this request must not finish it a second time; the
    // count below stays at 1.
    GameScene::ReqGiveUpDungeon();
    ASSERT_TRUE(AwaitNextStage());
    EXPECT_EQ(G::GameContext().Result, GameResult::Defeat);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(GameScene::currentMode(), GameScene::MODE::NORMAL);
    EXPECT_EQ(StageNo(), 9);
}

TEST_F(GameSceneTest, AnyEndsAtAnyStepLeadToExactlyOneCleanStage) {
    const std::function<void()> ends[] = {
        [] { controller().OnStageClear(); }, [] { controller().OnCoreDestroyed(); },
        [] { GameScene::ReqJumpStage(3); },  [] { GameScene::ReqRestartStage(CharacterElement::Wood); },
        [] { ComeBack(StageNo() + 1); },     [] { scene().StopGame(2.0f, GameResult::Defeat); },
    };
    // A fixed seed repeats the same sequence of ends on every run, so a failure can be reproduced.
    RandomGenerator dice(7);
    ClearStagesUntil(130);
    FillTeam(8);
    Start();

    int starts = 0;
    // The handler is a named object because the same one is passed to Add and later to Delete.
    const Handler<void()> onStart = [&] {
        ++starts;
        EXPECT_EQ(GameScene::currentStage(), UserManager::currentStageData());
        EXPECT_EQ(MonsterCount(), 0);
        EXPECT_TRUE(waves().GetEvasionInstances().empty());
        EXPECT_EQ(waves().CurrentWaveIndex(), 0);
        EXPECT_EQ(controller().Core()->Hp().Value(), controller().Core()->MaxHp().Value());
    };
    // Added after Start, so the first stage is not counted and starts equals the number of the
    // round.
    GameScene::onStartStage.Add(onStart);
    for (int round = 1; round <= 40; ++round) {
        // The stage may end by itself within the random wait. If it is still playing, ends are
        // drawn until one takes hold, as a single request may be refused.
        RunUntil([] { return !scene().IsPlaying(); }, dice.Range(0.0f, 25.0f));
        while (scene().IsPlaying()) ends[dice.Range(0, std::size(ends))]();

        // Further ends come while the first is under way.
        for (int frame = 0; frame < 1000 && !scene().IsPlaying(); ++frame) {
            // The upper bound of the integer Range has to be exclusive: six ends have the indices
            // 0 to 5. One frame in about 60 gets a further end.
            if (dice.Range(0, 60) == 0) ends[dice.Range(0, std::size(ends))]();
            RunFrames(1);
        }
        // Leaves time for a second, belated start to show itself, which would put starts ahead of
        // round.
        RunSeconds(1.5);
        ASSERT_EQ(starts, round);
        ASSERT_TRUE(waves().IsPlayingWave());
        ASSERT_EQ(waves().CurrentWaveIndex(), 0);
        ASSERT_EQ(Time::timeScale(), 1.0f);
    }
    GameScene::onStartStage.Delete(onStart);
}

TEST_F(GameSceneTest, AStrongTeamPlaysEveryLevelFileToItsEnd) {
    FillTeam(11, 100);
    Start();
    std::set<std::string> played;
    for (const auto& [number, row] : *HalvekStage::GetTable(CharacterElement::Neutral)) {
        const std::string& level = Stage::GetData(row->StageTable_ID)->WavePath;
        // Several stages share a level file, and one run of each file is enough.
        if (!played.insert(level).second) continue;

        // The offline reward jumps straight to the stage wanted, so the stages between need not be
        // played.
        ComeBack(number - 1);
        ASSERT_TRUE(AwaitNextStage()) << level;
        ASSERT_TRUE(RunUntil([] { return !scene().IsPlaying(); }, 150.0)) << level;
        EXPECT_EQ(StageNo(), number + 1) << level;
        ASSERT_TRUE(AwaitNextStage()) << level;
    }

    // Files that the neutral line does not use are played as dungeons, by the id of their stage
    // row.
    for (const auto& [id, row] : Stage::Table()) {
        if (!played.insert(row->WavePath).second) continue;
        ASSERT_TRUE(EnterDungeon(id, 150.0f) && AwaitNextStage()) << row->WavePath;
        // The wait of 151 seconds outlasts the limit of 150, so a team that is too slow ends in
        // Defeat and fails the check of the result below.
        ASSERT_TRUE(RunUntil([] { return !scene().IsPlaying(); }, 151.0) && AwaitNextStage())
            << row->WavePath;
        EXPECT_EQ(G::GameContext().Result, GameResult::Victory) << row->WavePath;
    }
    // A file that no stage row names would make the folder larger than the set.
    EXPECT_EQ(played.size(), Resources::ListFiles("data/Stage").size());
}

} // namespace
} // namespace halvek
