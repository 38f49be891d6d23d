/*
 * Checks what falls on the field and what it gives once gathered: gold, gems, keys, buffs and
 * skill refills. A pickup is spawned on a stage that is already running, then time passes until it
 * has reached the party, and the user's balance, the core, the soldiers or the wave index is
 * compared. Buffs go through TakeBuff, which gathers them by force, while loot finds its own way.
 * Pickups that need their own settings get a template put into Resources before they are spawned.
 */
#include "engine/resources/templates.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/game_character.h"
#include "game/battle/hit_info.h"
#include "game/battle/skill_base.h"
#include "game/data/settings/g.h"
#include "game/data/tables/active_skill.h"
#include "game/stage/pickups/buff_item_drop.h"
#include "game/stage/pickups/item_drop_procedure.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/stage_fixture.h"
#include "game/stage/waves/spawn_extension.h"

namespace halvek {
namespace {

class PickupTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        const std::string wave = R"({"MobLv": 500, "Spawns": [)" + Entry(kBlob) + "]}";
        // The second wave gives the skip buff somewhere to go.
        UseWaves("[" + wave + "," + wave + "]");
        Start();
        // The boss tests take the first spawned monster, so the blob has to be on the field before
        // a test begins.
        RunFrames(3);
    }

    static GameCharacter& soldier() { return *PartyController::playCharacters().at(0); }
    static std::int64_t Gold() { return UserManager::userGold().Value(); }

    /// Drops a buff of the pool far away, and has it gathered.
    void TakeBuff(const std::string& name) {
        // The name has to be known to the pool before Spawn asks for it.
        SpawnExtension::AddToSpawnPool("InGameObject", "GameObject", name, 1);
        const Ref<BuffItemDrop> buff =
            BuffItemDrop::Spawn(controller(), name, Vector3(30, 0, 150), 0.0f, false);
        // Gathering loot must pass a buff by, so it has no target until everything is gathered.
        ItemDropProcedure::GatherAllLootItem(controller());
        ASSERT_FALSE(buff->HasTarget());
        ItemDropProcedure::GatherAllItem(controller());
        // A gathered pickup is switched off, which is the sign waited for. A failed assertion
        // leaves this method but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !buff->object().activeSelf(); }, 3.0));
    }
};

TEST_F(PickupTest, LootPaysOnceItHasBouncedAndFlownToTheParty) {
    const std::int64_t gold = Gold();
    const std::int64_t gems = UserManager::userGem().Value();
    GoldItemDrop::Spawn(controller(), 7, soldier().transform().position(), false, 1.0f);
    CurrencyItemDrop::Spawn(controller(), CURRENCY::GEM, 3, Vector3(50, 0, 220), true, 1.0f);
    RunFrames(5);
    // Even gold dropped right on a soldier is not paid while it still bounces.
    EXPECT_EQ(Gold(), gold);

    RunSeconds(4.0);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_EQ(UserManager::userGem().Value(), gems + 3);
}

TEST_F(PickupTest, BossGoldIsSplitIntoWholeCoinsOfAtLeastOne) {
    const int coins = G::GameSettings().BossDropCount;
    // Each coin carries the whole part of gold / coins, but at least 1. With 20 coins, 205 gold
    // pays 20 * 10 = 200 and 2 gold pays 20 * 1 = 20. The first case needs more than five coins,
    // or the extra 5 would raise the value of each.
    for (const auto& [bossGold, paid] : {std::pair{10 * coins + 5, 10 * coins}, {2, coins}}) {
        const std::int64_t before = Gold();
        controller().StartBossLooting(waves().GetSpawnedMonsters().at(0), 1, bossGold);
        // The coins of one round must all have arrived before the next reads the balance.
        RunSeconds(5.0);
        EXPECT_EQ(Gold() - before, paid);
    }
}

TEST_F(PickupTest, ABossTurnsOnlyEnemyBulletsBeforeTheTankToGold) {
    const Ref<BulletBase> before = Shoot(CollisionLayer::Enemy, 100.0f);
    const Ref<BulletBase> level = Shoot(CollisionLayer::Enemy, 0.0f);
    const Ref<BulletBase> own = Shoot(CollisionLayer::Player, 100.0f);
    // The boss itself brings no gold here, so the one coin found below comes from a bullet and is
    // worth the 7 given for it.
    controller().StartBossLooting(waves().GetSpawnedMonsters().at(0), 7, 0);

    EXPECT_FALSE(before->isInFlight());
    EXPECT_TRUE(level->isInFlight() && own->isInFlight());
    const auto coins = SpawnPoolUtil::GetActiveObjects<GoldItemDrop>(SpawnPoolUtil::kInGameObject);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins.front()->amount(), 7);
}

TEST_F(PickupTest, AVictoryWaitsForItsKeys) {
    const Ref<Object> prefab = Templates::Load("GameResource/GameObject/KeyDrop");
    const Ref<KeyItemDrop> key = KeyItemDrop::Spawn(controller(), prefab, Vector3(0, 0, 200), false, 0.2f);
    controller().OnStageClear();
    RunSeconds(4.0);
    // The key still lies on the field after 4 seconds, and that alone holds back the next stage.
    ASSERT_TRUE(key->object().activeSelf());
    EXPECT_FALSE(scene().IsPlaying());
    EXPECT_TRUE(RunUntil([] { return scene().IsPlaying(); }, 15.0));
    EXPECT_FALSE(key->object().activeSelf());
}

TEST_F(PickupTest, BuffsHealPowerUpAndSkip) {
    controller().Core()->ProcessDamagedByMaxHpPercent(0.5f);
    // Read after the damage, so that healing has something to restore and can be seen.
    const int wounded = controller().Core()->Hp().Value();
    TakeBuff("CoreHealDrop");
    EXPECT_GT(controller().Core()->Hp().Value(), wounded);

    Resources::Put("templates/GameResource/GameObject/Power.json", R"({"ElementPowerUpItemDrop": {
        "CollisionSize": [6, 6], "Element": "Neutral", "Duration": 5, "AttackPowerMultiplier": 2,
        "DurationEffect": "@GameResource/GameParticle/Item_Taken"}})");
    TakeBuff("Power");
    // Without the condition the default of 1 would be returned, so 2 shows that the multiplier
    // took effect.
    EXPECT_EQ(soldier().GetCondition(CharacterCondition::AttackPower).GetValueOrDefault(1.0f), 2.0f);

    TakeBuff("SkipWaveDrop");
    EXPECT_TRUE(RunUntil([] { return waves().CurrentWaveIndex() == 1; }, 2.0));
}

TEST_F(PickupTest, ARecoveryRefillsTheFirstSpentSkillOfItsElement) {
    constexpr int kSkill = 77;
    ActiveSkill::Table()[kSkill] =
        JsonHelper::DeserializeObject<std::shared_ptr<ActiveSkill>>(R"({"Id": 77})");
    // The skill has a single use, so one call of Use spends it.
    Resources::Put("templates/GameResource/ActiveSkill/77.json", R"({"SkillBase": {"Count": 1}})");
    const auto addPickup = [](const std::string& name, const char* kind, const char* more) {
        // Doubled braces come out of Format as single ones, and the last argument is added after
        // CollisionSize, which is why it begins with a comma.
        Resources::Put("templates/GameResource/GameObject/" + name + ".json",
                       Format(R"({{"{0}": {{"CollisionSize": [6, 6]{1}}}}})", kind, more));
    };
    addPickup("Any", "SkillRecoveryItemDrop", "");
    addPickup("Fire", "ElementSkillRecoveryItemDrop", R"(, "Element": "Fire")");
    addPickup("Neutral", "ElementSkillRecoveryItemDrop", R"(, "Element": "Neutral")");

    // The first member has no skill, the second has its use left, and the next two have spent theirs.
    FillTeam(1);
    RunSeconds(1.0);
    std::vector<Ref<SkillBase>> skills;
    for (int i = 1; i <= 3; ++i) {
        GameCharacter& member = *PartyController::playCharacters().at(i);
        member.InitSkill(kSkill, member.object());
        skills.push_back(member.ActiveSkill());
        if (i > 1) skills.back()->Use({});
    }
    const auto usesAfter = [&](const std::string& pickup) {
        TakeBuff(pickup);
        return std::array{skills[0]->RemainCount(), skills[1]->RemainCount(), skills[2]->RemainCount()};
    };
    // No member is of the Fire element, so the pickup is taken without refilling anything.
    EXPECT_EQ(usesAfter("Fire"), (std::array{1, 0, 0}));
    // The first skill is full and stays at 1, so the refill goes to the next one that is spent.
    EXPECT_EQ(usesAfter("Any"), (std::array{1, 1, 0}));
    // The third skill is the last one spent, and its Neutral owner matches the pickup.
    EXPECT_EQ(usesAfter("Neutral"), (std::array{1, 1, 1}));
    // Row 77 was added to the shared table by hand, so the table is loaded again.
    ActiveSkill::LoadTable();
}

} // namespace
} // namespace halvek
