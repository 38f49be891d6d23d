/*
 * Checks the arithmetic and lookups of the game's tables: growth curves, element rates, ids, hero
 * and tank stats, stage repetition, weighted draws and reward steps. Many tests build a row from a
 * few JSON fields, so the expected number follows from values in the test itself. Those that need
 * loaded tables or settings use the profile fixture, while the pure calculations run without it.
 */
#include "game/data/profile_fixture.h"
#include "game/data/settings/game_rule.h"
#include "game/data/tables/halvek_tank.h"
#include "game/data/tables/halvek_treasure.h"
#include "game/data/tables/stage.h"
#include "game/data/tables/tank_extensions.h"
#include "game/data/tables/user_level.h"
#include "game/data/types/eid_helper.h"
#include "game/data/types/game_constants.h"

namespace halvek {

namespace {

using Tables = Profile;

// Fields left out of the text keep their defaults, which the treasure test relies on for a Key of
// 0. T may also be a shared_ptr, for containers that hold rows by pointer.
template <class T>
T RowFrom(std::string_view text) {
    return JsonHelper::DeserializeObject<T>(text);
}

TEST(Growth, IsQuadraticOrSteppedAndSurvivesHugeLevels) {
    constexpr GrowValue curve{100, 10, 2};
    // The last coefficient grows with the triangular numbers: level 4 is 100 + 3 * 10 + 6 * 2 =
    // 142. Levels below 1 give 0.
    for (const auto& [level, value] : {std::pair{-5, 0}, {0, 0}, {1, 100}, {2, 112}, {4, 142}}) {
        EXPECT_EQ(curve.GetValue(level), value);
    }
    // The product (level - 1) * level still fits 32 bits at 46341 (2,147,441,940) but not at
    // 46342, so the value would drop here if it were computed in int.
    EXPECT_GT(curve.GetValue(46'342), curve.GetValue(46'341));

    // The default formula adds 5 per ten levels, and a step closes on the round number: 10 still
    // gives 100, 11 gives 105, 30 gives 110.
    for (const auto& [level, amount] : {std::pair{0, 100}, {10, 100}, {11, 105}, {30, 110}}) {
        EXPECT_EQ(GrowFormula().GetGrowValue(level), amount);
    }
    // The price at level 3 is the curve's value at 4, as it pays for the step to the next level.
    EXPECT_EQ(
        RowFrom<HalvekCharNormal>(R"({"LvUp_Gold_Base": 100, "LvUp_Gold_Add": 10, "LvUp_Gold_Add2": 2})")
            .GetLevelUpGold(3),
        142);
    // A price beyond 64 bits is held at the largest value, since converting such a float directly
    // is undefined.
    EXPECT_EQ(RowFrom<HalvekLab>(R"({"LvUp_Price_Base": 1e30})").GetPrice(0),
              std::numeric_limits<std::int64_t>::max());
}

TEST(Elements, WaterBeatsFireBeatsWoodBeatsWater) {
    // Rows are targets and columns attackers, so the matrix is not symmetric: target 1 takes 1.2
    // from attacker 2, which takes 0.8 in return.
    const float takenRates[4][4] = {
        {1, 0.9f, 0.9f, 0.9f}, {0.9f, 1, 1.2f, 0.8f}, {0.9f, 0.8f, 1, 1.2f}, {0.9f, 1.2f, 0.8f, 1}};
    for (int target = 0; target < 4; ++target) {
        for (int attacker = 0; attacker < 4; ++attacker) {
            EXPECT_EQ(CharacterElementExtensions::GetTakenRate(kElements[target], kElements[attacker]),
                      takenRates[target][attacker]);
        }
    }
    EXPECT_EQ(CharacterElementExtensions::GetTakenRate(CharacterElement::None, CharacterElement::Fire), 1.0f);
}

TEST(Ids, JoinAndSplitCategoryDataAndElement) {
    using namespace EidHelper;
    EXPECT_EQ(MakeId(Category::Stage, 101), 200101);
    // The category's place depends on its kind: stage ids have six digits, character ids eight.
    // Moving 30000121 to another category keeps its data, 121.
    EXPECT_EQ(MakeId(Category::Character, GetData(30000121)), 10000121);
    EXPECT_EQ(GetData(200101), 101);
    // The element sits in the tens digit, so 23 becomes 43 and the other digits stay.
    EXPECT_EQ(GetElementConvertedCharacterId(10000123, CharacterElement::Wood), 10000143);
    EXPECT_EQ(Constants::Text::GetRankName(3), "3단계");
    // Rank 11 is the shining form of rank 10 and takes its number from it.
    EXPECT_EQ(Constants::Text::GetRankName(11), "빛나는 10단계");
    EXPECT_EQ(Constants::Text::GetRankName(250), "전설");
}

TEST(HeroRow, AddsItsGradeAndUpgradesToItsStats) {
    const auto hero =
        RowFrom<HalvekCharHero>(R"({"Atk_Base": 100, "CriRate": 0.25, "SkillID_1": 1, "SkillID_2": [2],
        "Evolve_StatOption": 1100011, "Evolve_1_StatValue": 0.5, "Evolve_9_StatValue": 4,
        "Upgrade_1_StatOption": 1100011, "Upgrade_1_Base": 1, "Upgrade_2_StatOption": 1100011, "Upgrade_2_Base": 2,
        "Upgrade_4_StatOption": 1100030, "Upgrade_4_Base": 0.5,
        "Upgrade_5_StatOption": 1100010, "Upgrade_5_Base": 7, "Upgrade_5_Add": 1})");

    EXPECT_EQ(hero.GetAttack(1, 0, {}, 0, 0), 150);
    // Grade 15 is past the last evolution value and uses the ninth, 4. Upgrades 1 and 2 add 1 + 2
    // to the multiplier, while upgrade 5 at level 3 adds a flat 7 + 2 * 1 = 9, giving 100 * 8.25 +
    // 1009 = 1834.
    EXPECT_EQ(hero.GetAttack(1, 15, {1, 1, 0, 0, 3}, 0.25f, 1000), 100 * (1 + 4 + 3 + 0.25f) + 9 + 1000);
    EXPECT_EQ(hero.GetCritRate(1, 1, {0, 0, 0, 1, 0}, 0.125f), 0.875f);
    // A skill id may be a number or a list, and the missing third falls back to the first.
    EXPECT_THAT((std::array{hero.GetSkillID(1), hero.GetSkillID(2), hero.GetSkillID(3)}),
                testing::ElementsAre(1, 2, 1));
}

TEST_F(Tables, StagesAndLevelRewardsRepeatPastTheirLastRow) {
    // Past stage 1100 the last hundred rows repeat, not the whole table: 1101 returns to 1001.
    for (const auto& [stage, row] : {std::pair{1100, 1100}, {1101, 1001}, {1200, 1100}, {1201, 1001}}) {
        EXPECT_EQ(HalvekStage::GetData(CharacterElement::Fire, stage)->Id(), row);
    }
    EXPECT_FALSE(HalvekStage::GetData(CharacterElement::None, 5));
    EXPECT_EQ(HalvekLvReward::GetDataInfinity(1012)->reward(), HalvekLvReward::GetData(1004)->reward());
    // The reward is borrowed from row 1004, but the result carries the level that was asked for.
    EXPECT_EQ(HalvekLvReward::GetDataInfinity(1012)->Id(), 1012);
}

TEST_F(Tables, ATreasureIsDrawnByItsWeight) {
    HalvekTreasure::GroupData group{5};
    // The row of group 6 must be turned away: with its weight of 50 the rare draw would come about
    // 74 times in 4000 instead of 1000.
    for (const char* row : {R"({"Group": 5, "Weight": 3})", R"({"Group": 6, "Weight": 50})",
                            R"({"Key": 1, "Group": 5, "Weight": 1})"}) {
        group.Add(RowFrom<std::shared_ptr<HalvekTreasure>>(row));
    }
    int rare = 0;
    // The rare row has Key 1 and the other 0, so the sum counts the rare draws, one in four by
    // weight.
    for (int draw = 0; draw < 4000; ++draw) rare += group.PickRandom()->Key;
    EXPECT_NEAR(rare, 1000, 100);
    EXPECT_FALSE(HalvekTreasure::PickRandomTreasure(0));
}

TEST_F(Tables, ARegionWithoutASuperiorStillGivesItsStagesTheirType) {
    EXPECT_EQ(RowFrom<Stage>(R"({"Id": 209101})").Type(), RegionType::Endless);
    EXPECT_EQ(RowFrom<Stage>(R"({"Id": 7})").Type(), RegionType::None);
    EXPECT_EQ(RowFrom<Stage>(R"({"MonsterHpMultiplier": 2})").GetBulletHpMultiplier(), 2.0f);
}

TEST_F(Tables, ATankGrowsOnlyItsOwnOptionAndDescribesItsSkill) {
    const auto balance =
        RowFrom<HalvekTank>(R"({"Option_1_Type": 1200021, "Option_1_Base": 3, "Option_1_Add": 2})");
    // The option grows from its base, 3 + (2 - 1) * 2 = 5. An option the tank lacks gives the
    // neutral factor 1.
    EXPECT_EQ(balance.GetOptionMultiplier(OPTION::TEAM_HITPOINT_MULTI, 2), 5.0f);
    EXPECT_EQ(balance.GetOptionMultiplier(OPTION::TEAM_ATTACK_MULTI, 2), 1.0f);

    const auto tank = RowFrom<Tank>(R"({"Skill": {"$type": "BulldozerTankSkillDesc", "ChargeTime": [0, 2.25]},
                                        "StatTables": [{}, {"SkillLevel": 1.9}]})");
    using namespace TankStatExtensions;
    EXPECT_EQ(TankSkillExtensions::GetSkillLevel(tank, 1), 1);
    // Skill level 1.9 is cut to 1, which picks the second charge time. 2.25 must round up to 2.3,
    // where printf-style rounding of an exact tie would give 2.2.
    EXPECT_EQ(GetValueString(TankStatType::SkillLevel, 1.9f, &tank), "2.3초");
    EXPECT_EQ(GetValueString(TankStatType::SkillLevel, 1.0f, nullptr), "");
    EXPECT_EQ(GetValueString(TankStatType::HpDrain, 0.2f, nullptr), "25%");
    EXPECT_EQ(GetIconSpriteName(TankStatType::SkillLevel, &tank), "Tank_EffectIcon_BulldozerTankSkill");
    EXPECT_THROW(tank.GetStatValue(2, TankStatType::Armor), std::out_of_range);
}

TEST_F(Tables, TheRulesAddALevelsHitPointsToTheTank) {
    GameRule::Load();
    UserLevel::LoadTable();
    const GameRule& rules = GameRule::Data();
    EXPECT_GT(rules.BaseTankHp, 0);
    EXPECT_GT(rules.GetCoreHpWithoutMutiplierBonus(5), rules.BaseTankHp);
    // Levels outside the table add no hit points instead of failing.
    for (const int level : {0, 9000})
        EXPECT_EQ(rules.GetCoreHpWithoutMutiplierBonus(level), rules.BaseTankHp);
}

TEST_F(Tables, RewardSettingsShareOutGoldAndPickTheirSteps) {
    const Changed gold(RewardSetting::value().m_stage.m_goldMonster.m_lDefaultAmount, 10);
    // Ten coins among thirty monsters come to less than one each, yet each drops one. A count of
    // zero must not be divided by.
    for (const auto& [monsters, coin] : {std::pair{30, 1}, {2, 2}, {0, 10}}) {
        EXPECT_EQ(RewardSetting::Stage::GetDropGoldPerMonster(1, monsters), coin);
    }

    RewardSetting::Return back;
    // Each pair is an upper limit and its bonus, in rising order: 50 of 100 passes 0.3 and falls
    // under 0.6, so 1.5. A total of zero gives no bonus.
    back.m_arrApplyRate = {{0.3f, 1.0f}, {0.6f, 1.5f}, {1.0f, 2.0f}};
    EXPECT_EQ(back.GetReturnBonus(50, 100), 1.5f);
    EXPECT_EQ(back.GetReturnBonus(100, 100), 2.0f);
    EXPECT_EQ(back.GetReturnBonus(5, 0), 0.0f);

    RewardSetting::TouchChest chest;
    EXPECT_EQ(chest.PickReward(11), (CurrencyAmount{CURRENCY::GOLD, 105}));
    chest.m_rewardRPoint = {4, 1.0f};
    EXPECT_EQ(chest.PickReward(11), (CurrencyAmount{CURRENCY::R_POINT, 4}));
}

} // namespace

} // namespace halvek
