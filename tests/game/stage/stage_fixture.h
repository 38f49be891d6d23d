/*
 * Brings the play scene up to the point where a stage can start, and gives tests short ways to
 * write waves, shoot bullets and fill a team. SetUp launches the game, builds the scene from JSON
 * and runs it until it is ready. A test then passes its waves to UseWaves, which has to come
 * before Start if the first stage is to play them. The accessors look up the running scene at
 * every call, so they need a scene that is already built.
 */
#pragma once

#include "engine/core/format.h"
#include "engine/resources/templates.h"
#include "game/battle/battle_types.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/data/tables/stage.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_types.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/stage_types.h"
#include "game/stage/waves/wave_manager.h"
#include "support/event_log.h"
#include "support/profile_test.h"

namespace halvek {

/// The play scene without its screens, prepared and waiting for the start.
class StageTest : public ProfileTest {
protected:
    static constexpr int kBlob = 30000111;
    static constexpr int kKingBlob = 30005111;

    StageTest() {
        RegisterBattleTypes();
        RegisterMonsterTypes();
        RegisterStageTypes();
        InstallStageHooks();
    }

    // UseWaves writes into the rows of the shared stage table, which outlive the fixture, so the
    // table is loaded again for the next test.
    ~StageTest() override { Stage::Load(); }

    void SetUp() override {
        Launch();
        Build(R"({"children": {
            "Battle": {"base": "System/Battle", "DamageLabelManager": null,
                       "GameScene": {"CoreInfo": null, "m_offlineManager": null}},
            "UiCamera": {"base": "Kit/Camera"},
            "Field": {"base": "Screens/Field"}}})",
              "Play");
        // A fatal failure in SetUp keeps the test body from running on a scene that is not ready.
        ASSERT_TRUE(RunUntil(&GameScene::isReadyToStart, 2.0));
    }

    void BuildServices() override {
        Build(
            R"({"base": "System/Framework", "children": {"Sound": {"base": "System/GameSound", "SoundManager": null}}})",
            "Services");
    }

    static GameScene& scene() { return *GameScene::instance(); }
    static GameController& controller() { return *scene().Controller(); }
    static WaveManager& waves() { return controller().WaveManager(); }
    static int MonsterCount() { return static_cast<int>(waves().GetSpawnedMonsters().size()); }

    /// Makes every stage play these waves.
    static void UseWaves(const std::string& wavesJson) {
        // Counts through the whole process, giving Test1, Test2 and so on, so a second call in one
        // test does not replace the file of the first.
        static int s_serial = 0;
        const std::string name = Format("Test{0}", ++s_serial);
        Resources::Put("data/Stage/" + name + ".json", R"({"Waves": )" + wavesJson + "}");
        for (const auto& [id, row] : Stage::Table()) row->WavePath = name;
    }

    /// An entry of one monster that stands still, far away.
    static std::string Entry(int monsterId, const std::string& more = R"("SpawnTime": 0)") {
        // The doubled braces come out as single ones. The text in more must be complete JSON
        // members, and it replaces the default, so an entry given only a SpawnDelay carries no
        // SpawnTime.
        return Format(R"({{"MonsterId": {0}, "Count": [], "PositionRange": [[0, 0, 300]], {1}}})", monsterId,
                      more);
    }

    static std::string BossEntry() { return Entry(kKingBlob, R"("SkipWave": true)"); }

    void Start() {
        ASSERT_TRUE(GameScene::ReqStartGame());
        ASSERT_TRUE(RunUntil(&GameScene::isInitialized, 2.0));
    }

    /// A bullet that stuns, and hangs where it is put.
    static Ref<BulletBase> Shoot(CollisionLayer side, float z) {
        BulletProperty property({}, side, {});
        // With no speed the bullet stays at the given z until something despawns it.
        property.SpeedMultiplier = 0.0f;
        return BulletBase::Spawn(controller(), Templates::Load("GameResource/GameObject/Meteor"),
                                 Vector3(60.0f, 0.0f, z), Quaternion(), property, 1.0f, 0.0f);
    }

    static void KillAll() { waves().DespawnAllMonsters(); }

    /// Six soldiers of one rank; the level is their kind's.
    static void FillTeam(int rank, int level = 1) {
        for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
            UserManager::AddTeamMember(UserManager::teamNormal(), slot, GiveSoldier(rank));
        }
        // Past the kind's highest level nothing would change, and a test would quietly play at level 1.
        if (level > 1) {
            // LevelUp takes the levels to add: level 5 asks for 4 on top of level 1. One call
            // serves the whole team, as the level belongs to the kind.
            EXPECT_TRUE(UserManager::GetUnit(HalvekCharNormal::GetRankData(rank)->Key)->LevelUp(level - 1))
                << level;
        }
    }
};

} // namespace halvek
