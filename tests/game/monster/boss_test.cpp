/*
 * Runs bosses built from JSON descriptors through simulated time and checks how a SequencePattern
 * walks through its items and how boss actions start, loop, are cut short and clean up. Every test
 * but the first puts one action into the same short script, lets the clock run and reads the boss,
 * its targets or its effects. What a test expects depends on the item's duration as much as on the
 * action's own times.
 */
#include <set>

#include "game/battle/evasion_instance.h"
#include "game/monster/boss/sequence_pattern.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

class BossTest : public MonsterTest {
protected:
    /// A boss whose first item runs one action for a time, and whose second rests briefly.
    GameMonster& SpawnBossWith(const std::string& action, float duration) {
        // `action` is pasted in after the name, so it must be bare JSON members without outer
        // braces. Item 2 lasts 99 s and leads to itself, so a cancelled boss stays there, while
        // one whose item ran out goes to 1 and back to 0.
        return SpawnMonster(
            Define(R"("Actions": [{"Name": "A", )" + action +
                   R"(}], "Pattern": {"$type": "SequencePattern", "Sequence": [
            {"Actions": ["A"], "Duration": )" +
                   std::to_string(duration) + R"(, "NextPatterns": [1], "CancelPatterns": [2]},
            {"Duration": 0.1, "NextPatterns": [0]}, {"Duration": 99, "NextPatterns": [2]}]})"),
            {0, 0, 30}, true);
    }

    static int ItemOf(const GameMonster& boss) {
        return dynamic_cast<const SequencePatternBehaviour&>(*boss.pattern()).item();
    }
};

TEST_F(BossTest, ItemsRepeatRestRunOutAndJumpWithThePhase) {
    GameMonster& boss = SpawnMonster(Define(R"("Pattern": {"$type": "SequencePattern",
        "Phases": [{"Pattern": 0, "HpPercent": 0.7}, {"Pattern": 3, "HpPercent": 0.3}, {"Pattern": 4}],
        "Sequence": [{"Duration": 0.18, "IterationCount": 2, "MaxCount": 2, "NextPatterns": [1]},
                     {"Duration": 0.18, "CoolDown": 9, "NextPatterns": [0, 1, 2]}, {"Duration": 0.18, "NextPatterns": [0, 1, 2]},
                     {"Duration": 0.18, "NextPatterns": [3]}, {"Duration": 0.18, "NextPatterns": [4]}]})"));
    std::vector<int> items;
    // Samples fall 0.1 s in and then every 0.2 s. Item 0 plays twice, which uses up its MaxCount;
    // item 1 plays once and cools down for 9 s; so of the candidates 0, 1 and 2 only 2 is left,
    // and it repeats.
    RunSeconds(0.1);
    for (int i = 0; i < 8; ++i) {
        items.push_back(ItemOf(boss));
        // A tenth of the HP lies under the 0.3 bound and gives the phase starting at item 4. Half
        // lies between 0.3 and 0.7 and gives the one starting at item 3, so phases follow HP
        // upwards too.
        if (i == 5) boss.Hp = boss.MaxHp / 10;
        if (i == 6) boss.Hp = boss.MaxHp / 2;
        RunSeconds(0.2);
    }
    EXPECT_THAT(items, testing::ElementsAre(0, 0, 1, 2, 2, 2, 4, 3));
}

TEST_F(BossTest, AStunCancelsTheItemAndRollsItsGrowthBack) {
    GameMonster& boss = SpawnBossWith(
        R"("$type": "SimpleScaleAction", "RollBackWhenCanceled": true, "Patterns": [{"Duration": 1, "Scale": 3}])",
        2);
    RunSeconds(0.5);
    EXPECT_NEAR(boss.Collision->Size().x, 20.0f, 0.5f);
    boss.GetCondition(MonsterCondition::Stun).Set(1.0f);
    RunFrames(2);
    EXPECT_EQ(boss.Scale(), 1.0f);
    EXPECT_EQ(ItemOf(boss), 2);
}

TEST_F(BossTest, ScaleStepsRunOnceAndTheLastScaleStays) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SimpleScaleAction", "Patterns": [{"Duration": 1, "Scale": 2}, {"Duration": 0.5, "Scale": 1}])",
        3);
    RunSeconds(1.0);
    EXPECT_NEAR(boss.Scale(), 2.0f, 0.05f);
    RunSeconds(0.5);
    EXPECT_NEAR(boss.Scale(), 1.0f, 0.05f);
    RunSeconds(0.6);
    // By 2.1 s a list that started again would be near 1.6, 0.6 s into growing from 1 to 2.
    EXPECT_NEAR(boss.Scale(), 1.0f, 0.01f) << "the steps do not start again";
}

TEST_F(BossTest, AMoveToWhereItStandsStaysThere) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SimpleMoveAction", "Patterns": [{"PositionRange": [[0, 0, 30]], "Duration": 0.5},
        {"PositionRange": [[10, 0, 0]], "Relative": true, "Duration": 0.5}])",
        1);
    RunSeconds(0.4);
    // The first step covers no distance. The exact comparison also fails on NaN, which dividing by
    // that distance would give.
    EXPECT_EQ(boss.Position(), Vector3(0, 0, 30));
    RunSeconds(0.65);
    EXPECT_LT(Distance(boss.Position(), Vector3(10, 0, 30)), 0.01f);
}

TEST_F(BossTest, MoveStepsStartAgainAndARelativeTargetIsTakenFromWhereTheBossThenStands) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SimpleMoveAction", "Patterns": [{"PositionRange": [[0, 0, -2]], "Relative": true, "Duration": 1},
        {"PositionRange": [[5, 0, 30]], "Duration": 0.5}])",
        3);
    std::vector<Vector3> reached;
    for (const double until : {1.0, 0.5, 1.0}) {
        RunSeconds(until);
        reached.push_back(boss.Position());
    }
    // The third step adds -2 to where the second one ended, z 30, and keeps x at 5. Counted from
    // the spawn point it would give x 0.
    const std::vector<Vector3> expected{{0, 0, 28}, {5, 0, 30}, {5, 0, 28}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(Distance(reached[i], expected[i]), 0.05f) << "at the end of step " << i;
}

TEST_F(BossTest, FadeStepsRunOnceAndTheLastOpacityStays) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SimpleAlphaAction", "Patterns": [{"Duration": 0.5, "Alpha": 0.2}, {"Duration": 0.5, "Alpha": 0.6}])",
        3);
    const FastSpine& figure = *boss.Body->GetComponent<FastSpine>();
    RunSeconds(0.55);
    EXPECT_NEAR(figure.Alpha(), 0.2f, 0.05f);
    RunSeconds(0.5);
    EXPECT_NEAR(figure.Alpha(), 0.6f, 0.05f);
    RunSeconds(0.5);
    EXPECT_NEAR(figure.Alpha(), 0.6f, 0.01f) << "the steps do not start again";
}

TEST_F(BossTest, ADirectAttackLoopsWithoutHangingAndLeavesNothingBehind) {
    const Ref<Dummy> wall = SpawnWall();
    GameMonster& boss =
        SpawnBossWith(R"("$type": "DirectAttackAction", "Targets": ["Player", "Core"], "SequenceLoop": true,
        "AreaEffect": "Monster_AreaWarning", "Sequence": [{"Range": [5, 5], "Offset": [0, 25]}, {"Range": [5, 5]}])",
                      5);
    RunFrames(10);
    // Neither entry has a time of its own, so the loop has to wait for the next frame after each
    // round or it would never return. Ten hits in ten frames show one round a frame.
    EXPECT_EQ(wall->hits.size(), 10u);
    // Ten rounds leave two instances and one effect, so rounds do not pile them up. The first
    // instance lies 25 ahead of the boss at z 30, which is z 5.
    ASSERT_EQ(waves().GetEvasionInstances().size(), 2u);
    EXPECT_LT(Distance(waves().GetEvasionInstances().front()->Position(), Vector3(0, 0, 5)), 0.01f);
    EXPECT_EQ(EffectCount("Monster_AreaWarning"), 1);

    Despawn(boss);
    EXPECT_TRUE(waves().GetEvasionInstances().empty());
    EXPECT_EQ(EffectCount("Monster_AreaWarning"), 0);
}

TEST_F(BossTest, ASnareDivertsTheBlowFromTheUnitItCatches) {
    Enlist(10010111, 0);
    LoadParty();
    const Ref<Dummy> ally = SpawnDummy({}, CollisionLayer::Ally);
    SpawnBossWith(R"("$type": "DirectAttackAction", "Targets": ["Player", "Core"],
        "Sequence": [{"Range": [60, 20], "Offset": [0, 30], "Snared": {"Targets": ["Ally"], "Damage": 1}}])",
                  5);
    RunFrames(5);
    // An offset of 30 from z 30 puts the area on the origin, where the ally stands. The ally takes
    // the one hit, which brings it an invincible time, and the core takes none.
    ASSERT_EQ(ally->hits.size(), 1u);
    EXPECT_GT(ally->hits.front().InvincibleDuration, 0.0f);
    EXPECT_TRUE(log.coreHits.empty());
}

TEST_F(BossTest, StripsStrikeAfterTheirWarningAndGoWithTheBoss) {
    LoadParty();
    const Ref<Dummy> victim = SpawnDummy({20, 0, 0}, CollisionLayer::Ally);
    GameMonster& boss =
        SpawnBossWith(R"("$type": "AoeAction", "Targets": ["Ally"], "Width": 4, "HitDelay": 0.4, "Loops": 2,
        "AreaEffect": "Monster_AreaWarning", "Sequence": [[0.5, 20, 20], [1, -20, -20]])",
                      9);
    RunSeconds(1.0);
    // The first strip comes at 0.5 s and strikes after the 0.4 s HitDelay, so by 1.0 s it has hit
    // once and its warning is gone. No Damage is given, so the hit only faints.
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_EQ(victim->damage(), 0.0f);
    EXPECT_GT(victim->hits.front().FaintDuration, 0.0f);
    EXPECT_EQ(EffectCount("Monster_AreaWarning"), 0);

    // The second loop's first strip comes with the first loop's last.
    RunSeconds(0.6);
    EXPECT_EQ(waves().GetEvasionInstances().size(), 2u);
    Despawn(boss);
    EXPECT_TRUE(waves().GetEvasionInstances().empty());
    EXPECT_EQ(EffectCount("Monster_AreaWarning"), 0);
}

TEST_F(BossTest, ASeriesSpreadsItsShotsAndFansItsBullets) {
    SpawnBossWith(
        R"("$type": "PatternShootAction", "Sequence": [{}], "Patterns": [{"Targets": ["Core"], "BulletResource": "MonsterOrb",
        "BulletCount": 3, "BulletAngleRange": 40, "ShootCount": 2, "ShootInterval": 0.2, "ShootXRange": [-40, 40]}])",
        5);
    RunFrames(12);
    const auto& bullets = waves().GetSpawnedBullets();
    ASSERT_EQ(bullets.size(), 6u);
    // Three bullets over 40 degrees around 180 fly at 160, 180 and 200. The two shots split the x
    // range of 80 in halves and leave from the middle of each, -20 and 20. Bullets 1 and 4 are the
    // straight ones of their fans, so their x does not drift in flight.
    EXPECT_NEAR(bullets[0]->transform().eulerAngles().y, 160.0f, 0.01f);
    EXPECT_NEAR(bullets[1]->transform().position().x, -20.0f, 0.01f);
    EXPECT_NEAR(bullets[4]->transform().position().x, 20.0f, 0.01f);
}

TEST_F(BossTest, ASummonsFillsBlanksAndEndsWhenAllAreGone) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SummonAction", "FillBlanks": true, "ChangePattern": true, "Invincible": true,
        "Sequence": [{}], "Patterns": [{"MonsterId": 30001911, "Spawns": [[[-20, 0, 50]], [[20, 0, 50]]]}])",
        1);
    RunSeconds(0.5);
    EXPECT_TRUE(boss.HasCondition(MonsterCondition::Invincible));
    Despawn(*waves().GetSpawnedMonsters().back());
    RunSeconds(1.0);
    // The boss and two summons: the gap was filled, at the lost monster's own place, without a
    // second formation.
    ASSERT_EQ(MonsterCount(), 3);
    EXPECT_EQ(waves().GetSpawnedMonsters().back()->Position().x, 20.0f);

    while (MonsterCount() > 1) Despawn(*waves().GetSpawnedMonsters().back());
    RunFrames(2);
    EXPECT_EQ(ItemOf(boss), 2);
    EXPECT_FALSE(boss.HasCondition(MonsterCondition::Invincible));
}

TEST_F(BossTest, ALoopingSummonsDrawsEachFormationOnceARoundAndNeverAsksToEnd) {
    const GameMonster& boss = SpawnBossWith(
        R"("$type": "SummonAction", "SequenceLoop": true, "ChangePattern": true,
        "Sequence": [{"RandomPattern": [0, 1], "Delay": 0.2}, {"RandomPattern": [0, 1], "Delay": 0.2}],
        "Patterns": [{"MonsterId": 30001911, "SpawnDelay": 0.3, "Spawns": [[[-20, 0, 50]]]},
                     {"MonsterId": 30001911, "SpawnDelay": 0.3, "Spawns": [[[20, 0, 50]], [[20, 0, 70]]]}])",
        60);
    // A round takes two times 0.2 + 0.3 = 1 s. The extra 0.25 s keeps the checks away from the
    // moments of spawning.
    RunSeconds(0.25);
    std::set<float> openers;
    for (int round = 0; round < 16; ++round) {
        RunSeconds(1.0);
        std::vector<float> lanes;
        for (const auto& monster : CopyOf(waves().GetSpawnedMonsters())) {
            if (monster->IsBoss) continue;
            lanes.push_back(monster->Position().x);
            Despawn(*monster);
        }
        // One of each formation makes one monster at -20 and two at 20. Two independent draws
        // could give the same formation twice.
        ASSERT_THAT(lanes, testing::UnorderedElementsAre(-20.0f, 20.0f, 20.0f)) << round;
        openers.insert(lanes.front());
    }
    EXPECT_EQ(openers.size(), 2u);
    EXPECT_EQ(ItemOf(boss), 0);
}

TEST_F(BossTest, ASummonsForgetsTheLastStagesIds) {
    GameMonster& boss = SpawnBossWith(R"("$type": "SummonAction", "FillBlanks": true, "Sequence": [{}],
        "Patterns": [{"MonsterId": 30001911, "Spawns": [[[20, 0, 50]]]}])",
                                      5);
    RunFrames(3);
    const std::int64_t summonedId = waves().GetSpawnedMonsters().back()->InstanceId;
    // Ids start over after the clear, so the loop below spawns droplets until one has the former
    // summons' id. A boss that still remembered that id would take the droplet for its own and
    // leave the blank unfilled.
    waves().Clear(false);
    while (SpawnMonster(kDroplet).InstanceId < summonedId) continue;
    Respawn(boss, {0, 0, 30}, true);

    const int before = MonsterCount();
    RunFrames(3);
    EXPECT_EQ(MonsterCount(), before + 1);
}

TEST_F(BossTest, ASummonsCutShortStartsOverWithItsDelays) {
    SpawnBossWith(R"("$type": "SummonAction", "Sequence": [{"Delay": 0.5}],
        "Patterns": [{"MonsterId": 30001911, "SpawnDelay": 0.6, "Spawns": [[[20, 0, 50]]]}])",
                  1);
    // The two delays add up to 1.1 s, but the item lasts 1 s. Over 3 s the action starts more than
    // once; if a delay carried over from one start to the next, a monster would appear.
    RunSeconds(3.0);
    EXPECT_EQ(MonsterCount(), 1);
}

} // namespace

} // namespace halvek
