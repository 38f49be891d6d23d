/*
 * Spawns monsters from descriptors written in the tests or from table rows, lets simulated time
 * pass and checks what their behaviours do to dummies, to other monsters and to themselves. It
 * also checks that broken descriptors, unknown classes and unpooled effects end in a report while
 * the rest goes on. Reports are read from the fixture's `skipped` list and from Errors, which
 * hands over what has gathered since it was last taken.
 */
#include "engine/resources/text_asset.h"
#include "game/monster/monster_effects.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

constexpr int kHoarder = 30002411;

TEST_F(MonsterTest, BadDescriptorsAreSkippedAndTheRestStillAct) {
    const Ref<Dummy> wall = SpawnWall();
    const GameMonster& monster = SpawnMonster(Define(R"("Behaviours": [
        {"$type": "MeleeBehaviour", "Targets": ["Castle"], "Range": [[10, 10]]},
        {"$type": "MeleeBehaviour", "Targets": ["Core"]},
        {"$type": "RushBehaviour", "Targets": ["Core"]},
        {"$type": "ShooterBehaviour", "Targets": ["Core"], "Range": [[10, 10]], "BulletResource": "Nothing"},
        {"$type": "PatternBehaviour", "Phases": [{"Sequence": [{"BehaviourIndex": 3}]}]},
        {"$type": "TreasureBehaviour"}, {"$type": "BombBehaviour"},
        {"$type": "MeleeBehaviour", "Targets": ["Core"], "Range": [[10, 10]], "AttackCoolDown": 9}],
        "Actions": [{"$type": "AoeAction", "Name": "A", "Targets": ["Core"], "Sequence": [[1]]}],
        "Pattern": {"$type": "SequencePattern", "Sequence": [{"NextPatterns": [1]}]})"),
                                              {0, 0, 12});
    RunSeconds(1.0);
    // Seven behaviours, the action and the pattern make nine. The last melee is the one good
    // entry, and its cool-down of 9 s allows it a single hit in this second.
    EXPECT_EQ(skipped.size(), 9u);
    EXPECT_THAT(skipped.front(), testing::HasSubstr("Castle"));
    EXPECT_THAT(Errors::Take(),
                testing::AllOf(testing::SizeIs(testing::Gt(1u)),
                               testing::Each(testing::HasSubstr("row " + std::to_string(kBlob)))));
    EXPECT_EQ(monster.pattern(), nullptr);
    EXPECT_EQ(wall->hits.size(), 1u);
}

// A descriptor class left out of the registry makes the whole table unreadable, so the report must lead to
// the row and the class.
TEST_F(MonsterTest, ARowNamingAnUnknownClassIsReportedByItsId) {
    Resources::Put("data/MonsterTable.json", R"([{"Id": 30000111, "Behaviours": [{"$type": "BombBehaviour"}]},
        {"Id": 30099911, "Behaviours": [{"$type": "HopBehaviour"}]}])");
    // Drops the asset already loaded, so that Monster::Load reads the text just put in its place.
    Resources::Unload<TextAsset>("MonsterTable.json");
    Monster::Load();
    EXPECT_TRUE(Monster::Table().empty());
    EXPECT_THAT(Errors::Take(), testing::Contains(testing::AllOf(testing::HasSubstr("row 30099911"),
                                                                 testing::HasSubstr("HopBehaviour"))));
}

// Without its effect a behaviour still works, so nothing else shows that a list left it out.
TEST_F(MonsterTest, AnEffectThatTheStageDidNotPoolIsReportedByName) {
    const Ref<Object> place = Object::Create("Place");
    EXPECT_FALSE(MonsterEffects::SpawnAt("Monster_Nowhere", place->transform(), RenderLayer::Mid));
    // An empty name asks for no effect, so it spawns nothing and reports nothing. The single error
    // below belongs to the named one.
    EXPECT_FALSE(MonsterEffects::SpawnOn("", place->transform(), RenderLayer::Mid));
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("\"Monster_Nowhere\"")));
}

TEST_F(MonsterTest, MeleeMissesOutsideItsConeAndHurriesWithItsCoolDown) {
    const Ref<Dummy> ahead = SpawnDummy({0, 0, 85}, CollisionLayer::Core);
    const Ref<Dummy> aside = SpawnDummy({15, 0, 90}, CollisionLayer::Core);
    GameMonster& monster =
        SpawnMonster(Define(R"("Behaviours": [{"$type": "MeleeBehaviour", "Targets": ["Core"],
        "Range": [[40, 20]], "AngleRange": 60, "AttackCoolDown": 4, "AttackBackSwingTime": 0.3}])"));
    RunSeconds(1.0);
    // The first hit has started a cool-down of 4 s. A quarter of that is 1 s, so a second hit fits
    // into the next 1.3 s only if the multiplier also works on a cool-down that is already
    // running.
    monster.SetCoolDownMultiplier(0.25f);
    RunSeconds(1.3);
    EXPECT_FLOAT_EQ(ahead->damage(), 2.0f * monster.attackPower());
    // It stands 15 to the side and 10 ahead, inside the 40 wide range but about 56 degrees off the
    // axis, where a cone of 60 allows 30.
    EXPECT_TRUE(aside->hits.empty());
}

TEST_F(MonsterTest, ARushStrikesFromContactAndReturns) {
    const Ref<Dummy> wall = SpawnWall();
    const GameMonster& monster =
        SpawnMonster(Define(R"("Behaviours": [{"$type": "RushBehaviour", "Targets": ["Core"],
        "Range": [5, 20], "Offset": [0, 20], "AttackSpeed": 1, "AttackCoolDown": 9}])"),
                     {0, 0, 30});
    ASSERT_TRUE(RunUntil([&] { return !wall->hits.empty(); }, 1.2));
    // The blow falls on contact, with the monster still about 9 away from z 0, and the way back
    // ends where the rush began.
    EXPECT_NEAR(monster.Position().z, 9.0f, 0.5f);
    RunSeconds(1.2);
    EXPECT_NEAR(monster.Position().z, 30.0f, 0.01f);
}

TEST_F(MonsterTest, AChargeActsSeveralTimesUnlessAStunBreaksIt) {
    const Ref<Dummy> wall = SpawnWall();
    GameMonster& monster =
        SpawnMonster(Define(R"("Behaviours": [{"$type": "ChargeRushBehaviour", "Targets": ["Core"],
        "Range": [[10, 40]], "ChargeDuration": 0.5, "CoolDown": 1, "RushMove": true, "RushInDuration": 0.1, "RushOutDuration": 0.1,
        "ActionCount": 3, "Behaviour": {"$type": "MeleeBehaviour", "Targets": ["Core"], "Range": [[10, 8]], "AttackCoolDown": 9}}])"),
                     {0, 0, 30});
    RunSeconds(0.3);
    EXPECT_TRUE(monster.HasCondition(MonsterCondition::Rage));
    // The stun comes 0.3 s into a charge of 0.5 s. It lasts only 0.1 s, so the charge must be
    // dropped and not just paused, or the hits would land before the next check.
    monster.GetCondition(MonsterCondition::Stun).Set(0.1f);
    RunSeconds(0.9);
    EXPECT_FALSE(monster.HasCondition(MonsterCondition::Rage));
    EXPECT_TRUE(wall->hits.empty());

    RunSeconds(1.3);
    // The inner melee has a cool-down of 9 s, yet all three actions of one charge land:
    // ActionCount repeats it without waiting for that.
    EXPECT_EQ(wall->hits.size(), 3u);
    EXPECT_NEAR(monster.Position().z, 30.0f, 0.01f);
}

TEST_F(MonsterTest, AnAuraShieldsOnlyThoseInsideIt) {
    SpawnMonster(30001611);
    GameMonster& blob = SpawnMonster(kBlob, {10, 0, 100});
    ASSERT_TRUE(RunUntil([&] { return blob.HasCondition(MonsterCondition::Defense); }, 2.0));
    Wound(blob, 0.5f);
    EXPECT_EQ(blob.Hp, blob.MaxHp);

    // Now 80 away from the aura's owner. The shield has to go within three frames, so one that ran
    // on for a while after leaving would fail.
    blob.SetPosition({10, 0, 20});
    RunFrames(3);
    Wound(blob, 0.5f);
    EXPECT_LT(blob.Hp, blob.MaxHp);
}

TEST_F(MonsterTest, ASummonerReplacesSummonsThatLeftTheField) {
    SpawnMonster(Define(R"("Behaviours": [{"$type": "SummonerBehaviour", "MonsterId": 30001911,
        "MonsterSpawns": [[[5, 0, 0]]], "CoolDown": 0.2, "MaxSummonCount": 1}])"));
    RunSeconds(1.0);
    // A cool-down of 0.2 s leaves room for several summons in a second, so a count of 2 shows the
    // cap of 1 at work. The cap counts summons still on the field, so the despawn below frees a
    // place.
    ASSERT_EQ(MonsterCount(), 2);
    Despawn(*waves().GetSpawnedMonsters().back());
    RunSeconds(1.0);
    EXPECT_EQ(MonsterCount(), 2);
}

TEST_F(MonsterTest, AHoarderTopplesScramblesAndEscapes) {
    GameMonster& hoarder = SpawnMonster(kHoarder);
    // This wound topples it. While down it cannot be touched, then it gets up invincible, loses
    // that within 4 s, and at last leaves at z 300, far behind where it spawned.
    Wound(hoarder, 0.4f);
    EXPECT_FALSE(hoarder.Collision->IsEnable());
    RunSeconds(0.8);
    EXPECT_TRUE(hoarder.Collision->IsEnable() && hoarder.HasCondition(MonsterCondition::Invincible));
    EXPECT_TRUE(RunUntil([&] { return !hoarder.HasCondition(MonsterCondition::Invincible); }, 4.0));
    EXPECT_TRUE(RunUntil([&] { return !hoarder.isActiveAndEnabled(); }, 25.0));
    EXPECT_NEAR(hoarder.Position().z, 300.0f, 0.1f);
}

TEST_F(MonsterTest, ADeadHoarderDoesNotGetUp) {
    for (const bool toppledFirst : {false, true}) {
        GameMonster& hoarder = SpawnMonster(kHoarder);
        if (toppledFirst) Aim(hoarder, {.Damage = 0.4f * static_cast<float>(hoarder.MaxHp)});
        Hit(hoarder, {.Damage = 1e9f});
        EXPECT_EQ(hoarder.HasCondition(MonsterCondition::Stun), toppledFirst);
        // A living hoarder has its collision back within 0.8 s of toppling, as the test above
        // shows, so 0.9 s is enough to catch one that death did not keep down.
        RunSeconds(0.9);
        EXPECT_FALSE(hoarder.Collision->IsEnable());
    }
}

TEST_F(MonsterTest, OnePooledUndergroundGetsItsShadowBack) {
    GameMonster& digger = SpawnMonster(30000811);
    Wound(digger, 0.6f);
    RunSeconds(0.5);
    ASSERT_FALSE(digger.Shadow->object().activeSelf());
    // The shadow is still switched off when the object is used again, so the new life has to
    // switch it on itself.
    Respawn(digger);
    EXPECT_TRUE(digger.Shadow->object().activeSelf());
}

} // namespace

} // namespace halvek
