/*
 * Checks how the text of a level becomes waves that can be played. Text is parsed into a
 * LevelDescriptor, which the horde and endless generators may rewrite in place, and LevelAnalyzer
 * turns it into spawn groups with times, base points and monster counts, or throws LevelError.
 * Most tests wrap a single entry in a level of one wave and compare the result with places or sums
 * worked out by hand. Some change shared tables or the game context, and put back what they
 * changed.
 */
#include "game/battle/game_context.h"
#include "game/data/settings/g.h"
#include "game/stage/stage_fixture.h"

namespace halvek {
namespace {

class LevelTest : public StageTest {
protected:
    static LevelDescriptor Parse(std::string_view text) {
        return JsonHelper::DeserializeObject<LevelDescriptor>(text);
    }
    static LevelAnalyzer AnalyseEntry(const std::string& entry) {
        return LevelAnalyzer(Parse(R"({"Waves": [{"Spawns": [)" + entry + "]}]}"), nullptr);
    }
    // Enters the group in the shared table under its own Id, replacing a group of the same name,
    // so it has to run before a level that names the group is analysed.
    static void AddGroup(std::string_view text) {
        const auto row = JsonHelper::DeserializeObject<std::shared_ptr<SpawnGroupDetailDescriptor>>(text);
        SpawnGroupDetailDescriptor::Table()[row->Id()] = row;
    }
};

TEST_F(LevelTest, CountRunsAlongXThenZThenY) {
    // The result is returned as a copy, because the analyzer it is read from is a temporary.
    const auto grid = [](const std::string& count) {
        return AnalyseEntry(
                   R"({"MonsterId": 30000111, "PositionRange": [[0]], "SpawnRange": [4, 10, 6], "Count": )" +
                   count + "}")
            .WaveSpawns[0]
            .SpawnGroups[0]
            .Spawns[0]
            .RelativePositions;
    };
    using Places = std::vector<Vector3>;
    // SpawnRange is given as X, Y, Z but Count as X, Z, Y. Three places over a width of 4 lie at
    // -2, 0 and 2, two over a depth of 6 at -3 and 3, and Z changes fastest.
    EXPECT_EQ(grid("[3, 2]"),
              (Places{{-2, 0, -3}, {-2, 0, 3}, {0, 0, -3}, {0, 0, 3}, {2, 0, -3}, {2, 0, 3}}));
    EXPECT_EQ(grid("[1, 1, 2]"), (Places{{0, -5, 0}, {0, 5, 0}}));
    // An empty Count means one monster in the middle, while a zero in any place leaves none.
    EXPECT_EQ(grid("[]"), (Places{{0, 0, 0}}));
    EXPECT_EQ(grid("[2, 0]"), Places{});
}

TEST_F(LevelTest, AGroupIsShiftedToAndCountedAtEveryBasePoint) {
    AddGroup(
        R"({"Id": "One", "Spawns": [{"MonsterId": 30000111, "Count": [], "SpawnTime": 1, "PositionRange": [[1]]}]})");
    const LevelAnalyzer level = AnalyseEntry(
        R"({"SpawnGroup": "One", "SkipWave": true, "SpawnTime": 2, "PositionRange": [[10], [20]]})");

    const WaveSpawnGroup& group = level.WaveSpawns[0].SpawnGroups[0];
    // Times and positions of the entry and the group add up: 2 + 1 = 3, and 10 + 1 and 20 + 1 give
    // the two base points. One monster at each makes a total of 2.
    EXPECT_EQ(group.Spawns[0].SpawnTime, 3.0f);
    EXPECT_EQ(group.Spawns[0].PositionBase, (std::vector<Vector3>{{11, 0, 0}, {21, 0, 0}}));
    EXPECT_EQ(level.TotalMonsterCount, 2);
    EXPECT_FALSE(group.IsBoss());
}

TEST_F(LevelTest, UnplayableLevelsAreRefused) {
    AddGroup(R"({"Id": "Loop", "Spawns": [{"SpawnGroup": "Loop", "PositionRange": [[0]]}]})");
    // A missing Count is refused although an empty one is valid. The product of the large counts
    // is 3.6e19, more than 64 bits can hold, so it must be caught before it wraps round. The group
    // Loop contains itself and could never be fully expanded.
    for (const char* text : {
             R"({"Waves": []})",
             R"({"Waves": [{}]})",
             R"({"Waves": [{"Spawns": [null]}]})",
             R"({"Waves": [{"Spawns": []}], "Meteors": []})",
             R"({"Waves": [{"Spawns": []}], "Meteors": [{"Spawns": [{"NextSpawnDelay": 0}]}]})",
             R"({"Waves": [{"Spawns": [{"MonsterId": 30000111, "Count": []}]}]})",
             R"({"Waves": [{"Spawns": [{"MonsterId": 30000111, "PositionRange": [[0]]}]}]})",
             R"({"Waves": [{"Spawns": [{"Count": [2000000000, 2000000000, 9], "PositionRange": [[0]]}]}]})",
             R"({"Waves": [{"Spawns": [{"SpawnGroup": "Loop", "PositionRange": [[0]]}]}]})",
         }) {
        EXPECT_THROW(LevelAnalyzer(Parse(text), nullptr), LevelError) << text;
    }
}

TEST_F(LevelTest, MonstersThatSummonEachOtherTwiceOverAreListedOnceAPath) {
    struct Summons : MonsterAction {
        int id = 0;
        std::vector<int> GetMonsterResources() const override { return {id, id}; }
    };
    const auto makeSummon = [](int summoner, int summoned) {
        const auto action = std::make_shared<Summons>();
        action->id = summoned;
        Monster::GetData(summoner)->Actions = {action};
    };
    makeSummon(kBlob, kKingBlob);
    makeSummon(kKingBlob, kBlob);

    // One blob summons two kings. The blobs they summon are already on the path, so the walk stops
    // there with counts of 1 and 2.
    EXPECT_EQ(AnalyseEntry(Entry(kBlob)).TotalMonsterAssetCount.Values(), (std::vector{1, 2}));
    // The actions were replaced on the shared rows, so the table is loaded afresh for the tests
    // that follow.
    Monster::Load();
}

TEST_F(LevelTest, AHordeTakesTheDaysCandidateAndKeepsTheOthers) {
    LevelDescriptor level =
        Parse(R"({"Waves": [{"Candidates": [null, [{"MobLv": 1}, {"MobLv": 2}, {"MobLv": 3}]]}]})");
    // Element 0 has a null list and element 2 lies past the end, so both leave MobLv at 0. The
    // sub-index wraps round the three candidates: -1 takes the third and 4 the second. One level
    // serves all cases, so the candidates must survive each call.
    for (const auto& [element, subIndex, mobLevel] :
         {std::array{0, 0, 0}, {2, 0, 0}, {1, -1, 3}, {1, 4, 2}}) {
        level.GenerateHordeWave(element, subIndex);
        EXPECT_EQ(level.Waves[0].MobLv, mobLevel);
    }
}

TEST_F(LevelTest, EndlessWavesNeverRepeatWithinABlockAndEarlyOnesSkipMore) {
    // Path 7 with Wave 3 is looked up as 300007 in the WaveMap, and Path 8 without a Wave as 8.
    const std::string wave =
        R"({"Distance": 100, "WaveSkipProbabilityFactor": {"Wave": 1, "Probability": 0.5},
        "Spawns": [{"DropItems": [{"Name": "SkipWaveDrop", "Probability": 0.25}]}],
        "EndlessWaveSpawn": [{"Path": 7, "Wave": 3}, {"Path": 8}]})";
    const std::string head = R"({"WaveMap": {"300007": {"ScrollScale": 1, "Spawns": [{}]},
                                             "8": {"ScrollScale": 2, "Spawns": [{}]}}, "Waves": [)";
    const auto skipChance = [](const WaveDescriptor& of) {
        return of.Spawns->at(0)->DropItems.at(0).Probability;
    };

    LevelDescriptor level = Parse(head + wave + "," + wave + "]}");
    level.GenerateEndlessWave();
    // The order of the two is open, but 1 + 2 is 3 either way; a repeated wave would give 2 or 4.
    EXPECT_EQ(level.Waves[0].ScrollScale + level.Waves[1].ScrollScale, 3.0f);
    // The first wave counts as early and gets 0.25 + 0.5, while the second keeps its 0.25.
    EXPECT_EQ(skipChance(level.Waves[0]), 0.75f);
    EXPECT_EQ(skipChance(level.Waves[1]), 0.25f);

    // With a best distance of 200 the first wave, 100 long, no longer gets the extra chance.
    G::GameContext().EndlessMaxDistance = 200;
    level = Parse(head + wave + "," + wave + "]}");
    level.GenerateEndlessWave();
    EXPECT_EQ(skipChance(level.Waves[0]), 0.25f);
    G::GameContext().EndlessMaxDistance = 0;

    // Three waves cannot be filled from two candidates without a repeat.
    EXPECT_THROW(Parse(head + wave + "," + wave + "," + wave + "]}").GenerateEndlessWave(), LevelError);
}

} // namespace
} // namespace halvek
