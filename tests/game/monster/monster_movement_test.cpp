/*
 * Drives monsters along move patterns and checks where they are after a given time, including
 * slows, distance bands, evasion, knock-back, orbiting and following. Patterns come from a shared
 * table by id; tests add their own beside those it holds, such as "Walk", which covers 14 units a
 * second. Starting a pattern replaces the one under way.
 */
#include "game/data/tables/stage.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

class MovementTest : public MonsterTest {
protected:
    // Replaces whatever stands under `id` in the shared table, so a new id should not be one that
    // another test relies on.
    static void AddPattern(const std::string& id, const std::string& json) {
        MonsterMovePatternStyleDesc::Table()[id] = std::make_shared<MonsterMovePatternStyleDesc>(
            FromJson<MonsterMovePatternStyleDesc>(Json::Parse(json)));
    }
};

TEST_F(MovementTest, APathSharesItsTimeByLengthAndGivesWayToTheNext) {
    AddPattern("Corner", R"({"Loops": -1, "Sequence": [{"Time": 3, "Path": [[10, 0, 0], [10, 0, -20]]}]})");
    GameMonster& monster = SpawnMonster(kBlob);
    monster.Movement.StartMovePattern("Corner");
    // The legs are 10 and 20 long, so of the 3 s the first gets 1 and the second 2. Points count
    // from where the pattern began, and the endless loop still gives way to "Walk" below.
    RunSeconds(1.0);
    EXPECT_LT(Distance(monster.Position(), Vector3(10, 0, 100)), 0.3f);
    RunSeconds(2.0);
    EXPECT_LT(Distance(monster.Position(), Vector3(10, 0, 80)), 0.5f);

    monster.Movement.StartMovePattern("Walk");
    RunSeconds(1.0);
    EXPECT_LT(Distance(monster.Position(), Vector3(10, 0, 66)), 1.0f);
}

TEST_F(MovementTest, SlowsAndDistanceBandsSetThePace) {
    const struct {
        float z, slow, covered;
    } cases[] = {
        {100, 0.0f, 14.0f}, {100, 0.3f, 9.8f}, {100, 0.95f, 1.4f}, {170, 0.0f, 18.2f}, {220, 0.0f, 25.2f}};
    G::GameContext().StageDesc = std::make_shared<Stage>();
    G::GameContext().StageDesc->UseMonsterDistanceMoveSpeed = true;
    G::GameContext().StageDesc->MonsterDistanceMoveSpeedMultiplier = {{0, 1}, {120, 1.3f}, {180, 1.8f}};
    // Its first step takes up the bands.
    controller->CoLoadWave(nullptr).Step();
    // Walk covers 14. A slow of 0.3 leaves 9.8, but 0.95 leaves 1.4, so a tenth of the speed is
    // the least. From z 170 the band factor is 1.3 and gives 18.2; from 220 it is 1.8 and gives
    // 25.2.
    for (const auto& c : cases) {
        GameMonster& monster = SpawnMonster(kBlob, {0, 0, c.z});
        monster.GetCondition(MonsterCondition::SlowMoveSpeed).Set(c.slow, 5.0f);
        monster.Movement.StartMovePattern("Walk");
        RunSeconds(1.0);
        EXPECT_NEAR(c.z - monster.Position().z, c.covered, 0.1f) << c.z << " " << c.slow;
    }
}

TEST_F(MovementTest, PatternsThatNeverWaitOrHoldThemselvesEnd) {
    AddPattern("NoTime", R"({"Loops": -1, "Sequence": [{"Time": 0, "Path": [[1, 0, 0]], "Loops": -1}, {}]})");
    AddPattern("Ping", R"({"Loops": -1, "Sequence": [{"Pattern": "Pong"}, {"Pattern": "Missing"}]})");
    AddPattern("Pong", R"({"Sequence": [{"Pattern": "Ping"}]})");
    GameMonster& monster = SpawnMonster(kBlob);
    // A round that takes no time, or two patterns that call each other, would hang the test in
    // this loop or soon after it. "Walk" then has to start as usual: 100 - 14 = 86.
    for (const char* name : {"NoTime", "Ping", "Walk"}) monster.Movement.StartMovePattern(name);
    RunSeconds(1.0);
    EXPECT_NEAR(monster.Position().z, 86.0f, 0.1f);
}

TEST_F(MovementTest, EvadesTowardsTheSideWithRoomAndIsNotKnockedBackMeanwhile) {
    GameMonster& monster = SpawnMonster(Define(R"("EvasionCount": 1)"), {54, 0, 100});
    Wound(monster, 0.5f);
    // The monster is at x 54, almost at the right edge, so it evades 16 to the left. This push
    // comes during the evasion and must leave z at 100.
    monster.Movement.KnockBack(0.1f, {0, 0, 10});
    RunSeconds(0.5);
    EXPECT_LT(Distance(monster.Position(), Vector3(38, 0, 100)), 0.01f);

    // The one evasion is spent, so this push takes effect, all 7 units of it even with a duration
    // of zero.
    Hit(monster, {.Damage = 1, .IsKnockBack = true, .KnockBackDuration = 0.0f, .KnockBackDistance = 7.0f});
    RunFrames(2);
    EXPECT_LT(Distance(monster.Position(), Vector3(38, 0, 107)), 0.01f);
}

TEST_F(MovementTest, OrbitsAppearsAndFollowsOnlyOneLife) {
    Stock(kDroplet);
    GameMonster& leader = SpawnMonster(kBlob);
    leader.Movement.StartCircularPattern({10, 0, 0}, 4.0f, 0.0f, true);
    GameMonster& follower = SpawnMonster(kDroplet, {0, 0, 200});
    follower.Movement.StartFollowPattern(leader, {0, 0, -5}, 50.0f);
    follower.Movement.StartSpawnAppear({0, 0, 150}, 0.5f);
    RunSeconds(0.3);
    // Appearing goes before following: 0.3 of 0.5 s along the way from z 200 to 150 is 170. By 1 s
    // the leader has made a quarter of its 4 s round, and the follower is 5 short of it.
    EXPECT_NEAR(follower.Position().z, 170.0f, 0.1f);
    RunSeconds(0.7);
    EXPECT_LT(Distance(leader.Position(), Vector3(0, 0, 110)), 0.1f);
    EXPECT_LT(Distance(follower.Position(), Vector3(0, 0, 105)), 0.5f);

    // The leader's object is the same but its life is new. A follower still tied to it would head
    // for z 25.
    Respawn(leader, {30, 0, 30});
    RunSeconds(0.5);
    EXPECT_GT(follower.Position().z, 100.0f);
}

} // namespace

} // namespace halvek
