/*
 * Checks how waves follow one another, how they are skipped and cleared, and what must not leak
 * from one stage into the next. Each test describes its waves as JSON through Entry and Wave, and
 * Play installs them, starts the stage and runs a few frames. From there the tests move time on
 * with RunSeconds or RunUntil, remove monsters with KillAll, and read the state of the wave
 * manager, the controller and the effect pool.
 */
#include "engine/particles/particle_system.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/game_context.h"
#include "game/data/settings/g.h"
#include "game/stage/stage_fixture.h"

namespace halvek {
namespace {

class WaveTest : public StageTest {
protected:
    // The text in more replaces the default, so a caller that adds a member such as NextSpawnTime
    // has to repeat MobLv.
    static std::string Wave(const std::string& entries, const std::string& more = R"("MobLv": 500)") {
        return R"({"Spawns": [)" + entries + "], " + more + "}";
    }

    // Joins the waves into one JSON array: A and B become "[A", then "[A,B", then "[A,B]". The
    // opening bracket comes with the first wave, so at least one is needed. The three frames at
    // the end let the units due at time 0 appear before the test looks for them.
    void Play(std::initializer_list<std::string> levelWaves) {
        std::string list;
        for (const std::string& wave : levelWaves) list += (list.empty() ? "[" : ",") + wave;
        UseWaves(list + "]");
        Start();
        RunFrames(3);
    }

    // Counts by the prefab an effect was spawned from, not by the name of the effect object
    // itself.
    static int EffectsNamed(std::string_view name) {
        const SpawnPool& pool = SpawnPoolUtil::GetPool("Particle");
        return std::ranges::count_if(pool.Spawned(), [&](const Ref<Object>& effect) {
            return pool.PrefabOf(*effect)->name() == name;
        });
    }

    static bool IsTankInvincible() {
        return controller().Core()->GetCondition(CoreCondition::Invincible).Active();
    }
};

TEST_F(WaveTest, ACountdownStartsOnlyWithItsOwnWave) {
    Play({Wave(Entry(kBlob)), Wave(Entry(kBlob), R"("MobLv": 500, "NextSpawnTime": 3)"), Wave(Entry(kBlob))});
    // Longer than the 3 seconds of the second wave's countdown, so one that had started along with
    // the first wave would have run out by now.
    RunSeconds(5.0);
    KillAll();
    ASSERT_TRUE(RunUntil([] { return MonsterCount() == 1; }, 3.0));
    EXPECT_EQ(waves().CurrentWaveIndex(), 1);
    EXPECT_EQ(WaveManager::s_iWaveRemainTime.Value(), 3);

    // Its leftover dies between the two waves, which must not end the coming one.
    ASSERT_TRUE(RunUntil([] { return waves().CurrentWaveIndex() == 2; }, 3.5));
    KillAll();
    ASSERT_TRUE(RunUntil([] { return MonsterCount() == 1; }, 3.0));
    EXPECT_EQ(waves().CurrentWaveIndex(), 2);
}

TEST_F(WaveTest, WavesThatBringNothingDoNotHoldTheStageUp) {
    // Listening begins before the stage does, so a clear within Play's own frames is counted too.
    EventLog cleared(GameScene::onClearStage);
    // The first wave lists no spawns, and the second has one entry whose monster id is expected to
    // bring nobody. As the test kills nothing, the stage can clear only if both waves end by
    // themselves.
    Play({Wave(""), Wave(Entry(12345, R"("SpawnDelay": 0.2)"))});
    EXPECT_TRUE(RunUntil([&] { return cleared.count() == 1; }, 4.0));
}

TEST_F(WaveTest, OnlyABossThatDiesLastIsLooted) {
    Play({Wave(BossEntry() + "," + Entry(kBlob) + "," + Entry(kBlob, R"("SpawnTime": 9)"))});
    const auto monsters = waves().GetSpawnedMonsters();
    ASSERT_EQ(monsters.size(), 2u);
    // The monster passed in is the one spared. The boss therefore dies first and the other unit
    // falls to KillAll, which makes the boss not the last to die. The unit due at 9 seconds has
    // not appeared yet.
    waves().DespawnAllMonsters({monsters[0]->IsBoss ? monsters[1] : monsters[0]});
    KillAll();
    EXPECT_FALSE(scene().IsPlaying()) << "the boss's death drops the units still to come";
    EXPECT_FALSE(controller().IsBossLooting());

    // The rows now point to a new file, so the stage that follows holds a lone boss, who is bound
    // to be the last to die.
    UseWaves("[" + Wave(BossEntry()) + "]");
    ASSERT_TRUE(RunUntil([] { return MonsterCount() == 1; }, 8.0));
    KillAll();
    EXPECT_TRUE(controller().IsBossLooting());
}

TEST_F(WaveTest, ClearingALivingBossAwayLootsNothing) {
    Play({Wave(BossEntry())});
    // Clearing removes the boss without counting as its death, so there is neither loot nor an end
    // to the stage.
    waves().Clear(false);
    EXPECT_FALSE(controller().IsBossLooting());
    EXPECT_TRUE(scene().IsPlaying());
}

TEST_F(WaveTest, ClearEndsVolleysAndSkipsAndTakesTheirTracesAway) {
    Play({Wave(Entry(G::GameSettings().MeteorMonsterId) + "," + Entry(kBlob)), Wave(Entry(kBlob)),
          Wave(Entry(kBlob))});
    // Sets up what Clear has to undo: a skip under way, which makes the tank invincible, and an
    // evasion instance, beside the warning line of the meteor monster.
    waves().SkipWave(2);
    waves().AddOrUpdateEvasionInstance(7, std::make_shared<EvasionInstance>());
    ASSERT_EQ(EffectsNamed("Monster_WarningMark_Line"), 1);
    ASSERT_TRUE(IsTankInvincible());

    waves().Clear(true);
    // Counts cannot be negative, so a sum of 0 means that neither effect is left.
    EXPECT_EQ(EffectsNamed("Monster_WarningMark_Line") + EffectsNamed("BackGround_VanishingLine"), 0);
    EXPECT_FALSE(IsTankInvincible());
    EXPECT_TRUE(waves().GetEvasionInstances().empty());
    // Here running out of time is the success: a skip or volley that outlived Clear would start a
    // wave or drop a bullet within the 5 seconds.
    EXPECT_FALSE(
        RunUntil([] { return waves().IsPlayingWave() || !waves().GetSpawnedBullets().empty(); }, 5.0));
}

TEST_F(WaveTest, ACorpseOfTheLastStageDoesNotUnregisterItsNamesake) {
    Play({Wave(Entry(kBlob))});
    const Ref<GameMonster> living = waves().GetSpawnedMonsters().at(0);
    const Ref<Object> other = Object::Create("Corpse");
    other->SetActive(false);
    const Ref<GameMonster> corpse = other->AddComponent<GameMonster>();
    // The two share nothing but the id, so a manager that went by the id alone would strike the
    // living monster off its list.
    corpse->InstanceId = living->InstanceId;

    waves().OnMonsterDespawned(*corpse, false);
    EXPECT_EQ(MonsterCount(), 1);
}

TEST_F(WaveTest, ABulletOfTheLastStageDoesNotUnregisterItsNamesake) {
    Play({Wave(Entry(kBlob))});
    // Bullet ids start afresh after a Clear. The straggler is the first bullet after this one and
    // the namesake the first after the next, so both get the same id.
    waves().Clear(true);
    const Ref<BulletBase> straggler = Shoot(CollisionLayer::Player, 100.0f);
    const Ref<BulletBase> threat = Shoot(CollisionLayer::Enemy, 100.0f);
    waves().Clear(true);
    EXPECT_FALSE(threat->isInFlight());

    const Ref<BulletBase> namesake = Shoot(CollisionLayer::Enemy, 100.0f);
    // The second Clear took the enemy's bullet but left the player's in flight, which is how a
    // bullet can outlast its stage.
    ASSERT_TRUE(straggler->isInFlight());
    ASSERT_EQ(straggler->InstanceId(), namesake->InstanceId());
    straggler->Despawn(false);
    EXPECT_EQ(waves().GetSpawnedBullets(), std::vector{namesake});
    EXPECT_EQ(waves().GetEvasionInstances().size(), 1u);

    namesake->Despawn(false);
    EXPECT_TRUE(waves().GetSpawnedBullets().empty());
    EXPECT_TRUE(waves().GetEvasionInstances().empty());
}

TEST_F(WaveTest, ASkipPassesWavesQuicklyAndMayRunPastTheLast) {
    // Its monster is due only after 30 seconds, longer than the test waits, so no wave here ends
    // by being fought.
    const std::string slow = Wave(Entry(kBlob, R"("SpawnTime": 30)"));
    Play({slow, slow, slow, slow});
    waves().SkipWave(1);
    // Skips add up: from index 0, 1 and 2 more waves lead to index 3, the last of the four.
    waves().SkipWave(2);
    ASSERT_TRUE(RunUntil([] { return !waves().IsSkipWave; }, 10.0));
    EXPECT_EQ(waves().CurrentWaveIndex(), 3);
    EXPECT_TRUE(waves().IsPlayingWave());

    // Only one wave is left for the five skips. The stage counts as passed, the number moves on to
    // 2, and the skip ends along with its invincibility.
    waves().SkipWave(5);
    ASSERT_TRUE(RunUntil([] { return !waves().IsSkipWave; }, 3.0));
    EXPECT_EQ(UserManager::curStageNo().Value(), 2);
    EXPECT_FALSE(IsTankInvincible());
}

TEST_F(WaveTest, PerWaveFiguresFollowTheWaveInPlay) {
    GameContext& context = G::GameContext();
    // One slot for each of the two waves, filled in by the game while they are played.
    context.WavePlayTimes = std::vector<float>(2, 0.0f);
    Play({Wave(Entry(kBlob), R"("MobLv": 500, "ShootableHpMultiply": 3, "NextSpawnTime": 2)"),
          Wave(Entry(kBlob))});
    EXPECT_EQ(waves().GetWaveShootableHpMultiply(), 3.0f);
    ASSERT_TRUE(RunUntil([] { return waves().CurrentWaveIndex() == 1; }, 3.0));
    EXPECT_EQ(waves().GetWaveShootableHpMultiply(), 1.0f);
    ASSERT_TRUE(RunUntil([] { return waves().IsPlayingWave(); }, 3.0));
    RunSeconds(1.0);

    const std::vector<float> played = *context.WavePlayTimes;
    // The context is shared, so the recording is copied and switched off before the figures are
    // checked.
    context.WavePlayTimes.reset();
    // The first wave lasts as long as its countdown of 2 seconds, and the second has been in play
    // for 1. The pause between them belongs to neither.
    EXPECT_NEAR(played[0], 2.0f, 0.05f);
    EXPECT_NEAR(played[1], 1.0f, 0.05f);
}

TEST_F(WaveTest, AKindIsPooledOnce) {
    Play({Wave(Entry(kBlob))});
    // Pooled templates are children of the pool named after the monster id, so a kind pooled again
    // on restart would raise this count.
    const auto templates = [] {
        return std::ranges::count(SpawnPoolUtil::GetPool("InGameObject").object().CopyChildren(),
                                  std::to_string(kBlob), &Object::name);
    };
    const auto before = templates();
    GameScene::ReqRestartStage(CharacterElement::Neutral);
    ASSERT_TRUE(RunUntil([] { return scene().IsPlaying(); }, 3.0));
    EXPECT_EQ(templates(), before);
}

} // namespace
} // namespace halvek
