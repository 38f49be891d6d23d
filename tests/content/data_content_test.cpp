/*
 * Checks that the baked data tables agree with each other and with the game's formulas. Some tests
 * follow ids, texts, icons and sounds from row to row, while others run the formulas up to the
 * highest level or stage and look for values that fall, vanish or grow too large. The option
 * totals are shared, static state: the range test fills them with everything a player can buy,
 * measures, then clears them again. The remaining tests use the loaded tables without filling
 * those totals themselves.
 */
#include "content/content_test.h"
#include "engine/audio/audio_clip.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/game_rule.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/halvek_game_settings.h"
#include "game/data/tables/active_skill.h"
#include "game/data/tables/character.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/tables/halvek_monster.h"
#include "game/data/tables/halvek_tank.h"
#include "game/data/tables/halvek_treasure.h"
#include "game/data/tables/halvek_unit_reward.h"
#include "game/data/tables/monster.h"
#include "game/data/tables/shooting_skill.h"
#include "game/data/tables/stage.h"
#include "game/data/tables/tank.h"
#include "game/data/tables/user_level.h"
#include "game/data/types/eid_helper.h"
#include "game/data/types/game_constants.h"
#include "game/meta/rune/halvek_rune.h"

namespace halvek {

namespace {

class DataContent : public ContentTest {
protected:
    // Puts soldiers and heroes into one list behind their common interface, for the rules that
    // hold for both.
    static std::vector<std::shared_ptr<ICharacter>> AllUnits() {
        std::vector<std::shared_ptr<ICharacter>> rows;
        for (const auto& [id, row] : HalvekCharNormal::Table()) rows.push_back(row);
        for (const auto& [id, row] : HalvekCharHero::Table()) rows.push_back(row);
        return rows;
    }

    static void ExpectMoney(CurrencyAmount money) {
        ExpectCurrency(static_cast<int>(money.type()), money.amount());
    }

    static HeroOptionLevels TopLevelsOf(const HalvekCharHero& hero) {
        HeroOptionLevels levels;
        // Slots count from 1 while the array counts from 0, so the slot number runs beside the
        // loop. Each level is written through the reference.
        for (int slot = 1; int& level : levels) level = hero.GetOptionUpgradeData(slot++)->maxLevel();
        return levels;
    }

    /// Makes the option totals those of a player who has bought every research and hero upgrade.
    static void BuyEveryOption() {
        // Clearing comes first, because the totals add up and an earlier purchase would count
        // twice.
        OptionList::ClearOptions();
        for (const auto& [id, research] : HalvekLab::Table()) {
            OptionList::AddOption(research->LabOption, research->GetValue(research->MaxLv));
        }
        for (const auto& [id, hero] : HalvekCharHero::Table()) {
            // This is the value for grade 9, the last one, so the totals match those of a fully
            // evolved hero.
            OptionList::AddOption(hero->Evolve_StatOption, hero->Evolve_9_StatValue);
            for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
                const OptionUpgradeData upgrade = *hero->GetOptionUpgradeData(slot);
                OptionList::AddOption(upgrade.optionType(), upgrade.GetValue(upgrade.maxLevel()));
            }
        }
    }

    // Adds to the totals without clearing them, so it can be called after the other purchases to
    // get both together. Calling it twice would count the runes twice.
    static void BuyEveryRune() {
        HalvekRune::LoadTable();
        for (const auto& [id, rune] : HalvekRune::Table()) {
            OptionList::AddOption(rune->optionType(), rune->GetOptionValue(rune->maxLevel()));
        }
    }
};

TEST_F(DataContent, EveryTableReadsWithNoMemberLeftOver) {
    ExpectRowsOf<HalvekCharNormal>("HalvekCharNormal");
    ExpectRowsOf<HalvekCharHero>("HalvekCharHero");
    ExpectRowsOf<HalvekMonster>("HalvekMonster");
    // Stages are split into four files, one without a suffix and three named after an element, and
    // each must be readable by itself.
    for (const std::string line : {"", "_fire", "_water", "_wood"})
        ExpectRowsOf<HalvekStage>("HalvekStage" + line);
    ExpectRowsOf<OptionList>("HalvekOptionList");
    ExpectRowsOf<HalvekEvolvePrice>("HalvekEvolvePrice");
    ExpectRowsOf<HalvekTank>("HalvekTank");
    ExpectRowsOf<HalvekLab>("HalvekLab");
    ExpectRowsOf<HalvekShop>("HalvekShop");
    ExpectRowsOf<HalvekLvReward>("HalvekLvReward");
    ExpectRowsOf<HalvekTreasure>("HalvekTreasure");
    ExpectRowsOf<HalvekUnitReward>("HalvekUnitReward");
    ExpectRowsOf<Character>("CharacterTable");
    ExpectRowsOf<Monster>("MonsterTable");
    ExpectRowsOf<Stage>("StageTable");
    ExpectRowsOf<Region>("RegionTable");
    ExpectRowsOf<UserLevel>("UserLevelTable");
    ExpectRowsOf<ShootingSkill>("ShootingSkillTable");
    ExpectRowsOf<ActiveSkill>("ActiveSkillTable");
    ExpectRowsOf<Tank>("TankTable");
    ExpectFileOf<GameRule>("GameRule");
    ExpectFileOf<GameSettings>("GameSettings");
    ExpectFileOf<HalvekGameSettings>("HalvekGameSettings");
}

TEST_F(DataContent, TheBattleSettingsGiveEveryValueAndHoldTheField) {
    const Json authored = Json::Parse(Resources::ReadFile("data/GameSettings.json").value());
    // The fields come from the type's own description, so one added to the settings later is
    // checked as well. A value that the file leaves out would otherwise keep its default
    // unnoticed.
    for (const FieldInfo& field : TypeOf<GameSettings>().fields)
        EXPECT_TRUE(authored.Find(field.name)) << field.name;

    const GameSettings& settings = GameSettings::value();
    // The width has to cover twice the move limit: a limit of 3 asks for a width of at least 6.
    EXPECT_GE(settings.TankCollisionSize.x, 2 * settings.PlayerMoveLimit);
    // Bullets and new monsters must stay below the upper edge of the collision world, or they
    // could be outside it while still in play.
    EXPECT_LT(settings.bulletMaxDistance, settings.CollisionWorldMax.y);
    EXPECT_LT(settings.MonsterRespawnMaxZ, settings.CollisionWorldMax.y);
    // The borders must be in this order and apart, or there would be no middle layer left between
    // near and far.
    EXPECT_LT(settings.MidNearLayerBorder, settings.FarMidLayerBorder);
    EXPECT_TRUE(Monster::GetData(settings.MeteorMonsterId));
}

TEST_F(DataContent, EveryUnitHasItsCharacterTextsAndRewards) {
    for (const auto& unit : AllUnits()) {
        SCOPED_TRACE(unit->Id());
        EXPECT_TRUE(Character::GetData(unit->Id()));
        // Comparing the two answers for inequality asks that exactly one is true, so an id in both
        // tables fails as well as one in neither.
        EXPECT_NE(HalvekCharNormal::IsExist(unit->Id()), HalvekCharHero::IsExist(unit->Id()));
        // The element is also worked out from the id, so the row and the id have to agree.
        EXPECT_EQ(unit->element(), EidHelper::GetElement(unit->Id()));
        // The highest level must be a multiple of 100: 300 passes, while 250 would end halfway to
        // a milestone.
        EXPECT_EQ(unit->maxLevel() % 100, 0) << "the last level milestone could never be reached";
        // The rate is a chance to be drawn against, and the damage the whole multiplier of a critical hit.
        EXPECT_GE(unit->criticalRate(), 0.0f);
        EXPECT_LE(unit->criticalRate(), 1.0f);
        EXPECT_GT(unit->criticalDamage(), 1.0f);
        ExpectText(unit->charName());
        ExpectText(Constants::Text::GetRankName(unit->rank()));
        // This stops the test before the lines below use a row that does not exist.
        ASSERT_TRUE(HalvekUnitReward::GetData(unit->rank()));
        ExpectMoney(HalvekUnitReward::GetData(unit->rank())->levelUpReward());
        ExpectMoney(HalvekUnitReward::GetData(unit->rank())->evolveReward());
    }
    for (const char* sound : {"UnitSummon", "UnitMerge", "UnitLevelUp", "HeroEvolve", "HeroUpgrade"}) {
        EXPECT_TRUE(AudioClip::Exists(sound)) << sound;
    }
}

TEST_F(DataContent, EachOfTheElevenRanksIsWorthMerging) {
    // Less than double will do, since a merge also frees one of the six places in the team.
    constexpr float kLeastGain = 1.7f;
    ASSERT_EQ(HalvekCharNormal::Table().size(), 11u);
    // The ranks are looked up by number, so a table of eleven rows could still have a gap or a
    // repeated rank. The test stops here before the loop below would use a missing row.
    for (int rank = 1; rank <= 11; ++rank) ASSERT_TRUE(HalvekCharNormal::GetRankData(rank)) << rank;
    // Each rank is compared with the one above it, at level 1. The loop ends before the rank that
    // merges into a hero, since the comparison with rank + 1 already reaches it. An attack of 100
    // asks for at least 170 in the next rank.
    for (int rank = 1; rank < HalvekCharNormal::RANK_MERGE_HERO; ++rank) {
        EXPECT_GE(HalvekCharNormal::GetRankData(rank + 1)->GetAttack(1),
                  kLeastGain * HalvekCharNormal::GetRankData(rank)->GetAttack(1));
    }
}

// Some curves grow ever more slowly and would turn down past some level, so a longer row must be retuned.
TEST_F(DataContent, NoStatFallsFromOneLevelOrStageToTheNext) {
    for (const auto& unit : AllUnits()) {
        // The loop stops one short of the last level because it looks one ahead. Equal values pass
        // and only a fall fails. The first fall ends the test, which spares the log thousands of
        // lines from a single bad curve.
        for (int level = 1; level < unit->maxLevel(); ++level) {
            ASSERT_GE(unit->GetAttack(level + 1), unit->GetAttack(level)) << unit->Id() << ' ' << level;
            ASSERT_GE(unit->GetHP(level + 1), unit->GetHP(level)) << unit->Id() << ' ' << level;
        }
    }
    for (const auto& [id, tank] : HalvekTank::Table()) {
        for (int level = 1; level < tank->MaxLv; ++level) {
            ASSERT_GE(tank->GetLevelHP(level + 1), tank->GetLevelHP(level)) << id << ' ' << level;
        }
    }
    // Stages have no last number here as levels do, so the curves are checked up to a fixed one.
    constexpr int kLastStage = 2000;
    for (const auto& [id, monster] : HalvekMonster::Table()) {
        for (int stage = 1; stage < kLastStage; ++stage) {
            ASSERT_GE(monster->GetHP(stage + 1), monster->GetHP(stage)) << id << ' ' << stage;
            ASSERT_GE(monster->GetAttack(stage + 1), monster->GetAttack(stage)) << id << ' ' << stage;
        }
    }
}

TEST_F(DataContent, EveryHeroCanEvolveToTheLastGradeAndUpgradesOptionsThatExist) {
    // Collects the different pairs of rank and element among the heroes. Repeated pairs count
    // once.
    std::set<std::pair<int, CharacterElement>> kinds;
    for (const auto& [id, hero] : HalvekCharHero::Table()) {
        SCOPED_TRACE(id);
        kinds.emplace(hero->Rank, hero->Element);
        EXPECT_TRUE(OptionList::GetData(hero->Evolve_StatOption));
        // A grade raises a stat of the hero's own only as a multiplier; other options go to the totals.
        const int evolved = static_cast<int>(hero->Evolve_StatOption);
        EXPECT_TRUE(hero->Evolve_StatOption == OPTION::STAT_ATTACK_MULTI ||
                    hero->Evolve_StatOption == OPTION::STAT_HITPOINT_MULTI ||
                    evolved >= static_cast<int>(OPTION::TEAM_ATTACK_ADD))
            << EnumName(hero->Evolve_StatOption) << " would do nothing";
        for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
            const OptionUpgradeData upgrade = *hero->GetOptionUpgradeData(slot);
            EXPECT_TRUE(OptionList::GetData(upgrade.optionType())) << slot;
            // Asks whether an upgrade can leave level 0 for a hero at the last grade. If it could
            // not, the slot would stay shut for good.
            EXPECT_TRUE(upgrade.CanRise(0, HalvekEvolvePrice::MAX_EVOLVE_GRADE())) << slot;
            // A first level worth 0 would take the player's payment and change nothing.
            EXPECT_NE(upgrade.GetValue(1), 0.0f) << slot;
        }
    }
    // Each element needs three different ranks of hero, so four elements ask for 12 pairs. A
    // second hero of the same rank and element does not make up for a missing one.
    EXPECT_EQ(kinds.size(), 3 * kElements.size());
    // There is one price for each step, and eight steps lead from grade 1 to grade 9.
    EXPECT_THAT(HalvekEvolvePrice::Table().Keys(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DataContent, EveryOptionElementResearchAndTankCanBeShown) {
    for (const Enumerator& option : EnumeratorsOf(OPTION{})) {
        // The value 0 stands for no option, so it has no row to show.
        if (option.value == 0) continue;
        const auto row = OptionList::GetData(static_cast<OPTION>(option.value));
        ASSERT_TRUE(row) << option.name;
        ExpectText(row->Name);
        // A percent sign is shown as it is, and an empty suffix shows nothing. Other suffixes are
        // ids of texts and need a translation.
        if (!row->SufName.empty() && row->SufName != "%") ExpectText(row->SufName);
    }
    for (const Enumerator& currency : EnumeratorsOf(CURRENCY{})) {
        // Negative values are not currencies that can be shown. The amount is 1 because 0 would
        // pass without looking for an icon.
        if (currency.value >= 0) ExpectCurrency(static_cast<int>(currency.value), 1);
    }
    ExpectText(ElementExtensions::GetName(CharacterElement::None));
    for (const CharacterElement element : kElements) {
        ExpectText(ElementExtensions::GetName(element));
        EXPECT_TRUE(SpriteSettings::GetIcon(element));
    }

    // The laboratory shows its tabs from 1, one mark each.
    EXPECT_THAT(HalvekLab::labTabs().Keys(), testing::UnorderedElementsAre(1, 2, 3));
    for (const auto& [id, research] : HalvekLab::Table()) {
        SCOPED_TRACE(id);
        ExpectText(research->Name);
        ExpectSprite(research->Icon);
        EXPECT_TRUE(OptionList::GetData(research->LabOption));
        // A level that adds nothing could be bought without any effect.
        EXPECT_NE(research->Value_Add, 0.0f);
        EXPECT_THAT(research->priceType(), testing::AnyOf(CURRENCY::GEM, CURRENCY::R_POINT))
            << "only these refresh the badges";
    }

    // Research opens the automatic modes only from a level that exists, and only with a value it adds.
    for (const OPTION automatic : {OPTION::UNIT_AUTO_SUMMON_INTERVAL, OPTION::UNIT_AUTO_MERGE_INTERVAL}) {
        SCOPED_TRACE(EnumName(automatic));
        EXPECT_GE(OptionList::GetData(automatic)->labLevel(), 1);
        int levels = 0;
        for (const auto& [id, research] : HalvekLab::Table()) {
            // Several pieces of research may raise the same option, so their levels are added up:
            // two with 5 levels each would satisfy a mode that opens at level 8.
            if (research->researchOption() == automatic) levels += research->maxLevel();
        }
        EXPECT_GE(levels, OptionList::GetData(automatic)->labLevel());
    }

    // The tank table has to be loaded before the lookups below, which need the default tank in
    // both tables.
    Tank::LoadTable();
    ASSERT_TRUE(HalvekTank::GetData(UserManager::DEFAULT_TANK_ID) &&
                Tank::GetData(UserManager::DEFAULT_TANK_ID));
    for (const auto& [id, tank] : HalvekTank::Table()) {
        ExpectText(tank->Name);
        // A tank may have no option, but one that it names needs a row to be shown by.
        EXPECT_TRUE(tank->Option_1_Type == OPTION::NONE || OptionList::GetData(tank->Option_1_Type)) << id;
    }
    for (const auto& [id, tank] : Tank::Table()) {
        for (const std::string& text : {tank->Name, tank->MainDescription, tank->SkillName}) ExpectText(text);
    }
}

TEST_F(DataContent, EveryProductNamesWhatExistsAndNoneIsAnEndlessGift) {
    // These two tabs have to have products. Tab 4 is also the one that holds the products with
    // days, as checked below.
    ASSERT_TRUE(HalvekShop::GetTabProducts(1) && HalvekShop::GetTabProducts(4));
    for (const auto& [id, product] : HalvekShop::Table()) {
        SCOPED_TRACE(id);
        for (const std::string& text :
             {product->Name, product->SubDesc, product->MainDesc, product->SubCategory}) {
            ExpectText(text);
        }
        ExpectSprite(product->Icon);
        ExpectMoney(product->price());
        ExpectMoney(product->repeatRewardMoney());
        for (const CurrencyAmount money : product->moneyRewards()) ExpectMoney(money);
        for (const UnitAmount unit : product->rewardUnits()) {
            // Unused places for units are skipped. The others must name a soldier or a hero that
            // exists.
            if (!unit.isEmpty()) ExpectUnit(unit.characterID());
        }
        // A key of 0 means that no other product has to come first.
        EXPECT_TRUE(product->PrevKey == 0 || HalvekShop::GetData(product->PrevKey));
        // A product with a buying period opens with a hero, so its condition has to be the id of
        // one.
        EXPECT_TRUE(product->BuyPeriod == 0 || HalvekCharHero::IsExist(product->OpenCondition_Value));
        // Comparing two conditions ties them both ways: a product with days belongs in tab 4, and
        // each product in tab 4 needs days.
        EXPECT_EQ(product->Day > 0, product->MainTab == 4);
        // The limit works the same way: a normal product must have none and the other types must
        // have one.
        EXPECT_EQ(product->buyLimit() > 0, product->BuyType != BUY_TYPE::NORMAL);
        EXPECT_NE(product->Buy_PriceType, CURRENCY::DUNGEON_KEY);
        // A product without a price may be taken once. With a limit of 3, or with none at all, it
        // would fail here.
        EXPECT_TRUE(!product->price().isEmpty() || product->buyLimit() == 1);
        // What is bought with real money has to be limited for the whole account, not for a
        // shorter time.
        EXPECT_TRUE(!product->isCashProduct() || product->BuyType == BUY_TYPE::ACCOUNT);
    }
}

TEST_F(DataContent, EveryTreasureAndLevelRewardGivesWhatItsUserCanTake) {
    // The groups are walked by number, so a gap between the first and the last is found too.
    for (int group = HalvekTreasure::MERGE_NORMAL; group <= HalvekTreasure::EXPLORATION; ++group) {
        EXPECT_TRUE(HalvekTreasure::GetGroupData(group)) << group;
    }
    for (const auto& [id, treasure] : HalvekTreasure::Table()) {
        SCOPED_TRACE(id);
        // A treasure with no weight could never be drawn.
        EXPECT_GT(treasure->Weight, 0.0f);
        const int characterId = treasure->GetRewardData().unitReward().characterID();
        // The group number decides what the reward must be: a hero below EXPLORATION, a unit that
        // can be scouted at EXPLORATION itself, and a currency above it.
        if (treasure->Group < HalvekTreasure::EXPLORATION) {
            EXPECT_TRUE(HalvekCharHero::IsExist(characterId) && treasure->RewardCount > 0);
        } else if (treasure->Group == HalvekTreasure::EXPLORATION) {
            const auto unit = Unit::GetCharacterData(characterId);
            // A scout price or rate of 0 would make the unit free or impossible to win.
            EXPECT_TRUE(unit && unit->scoutPrice() > 0 && unit->scoutRate() > 0.0f);
        } else {
            EXPECT_EQ(treasure->RewardType, REWARD_TYPE::CURRENCY);
            ExpectCurrency(treasure->RewardID, treasure->RewardCount);
        }
    }
    for (int level = 2; level <= 1010; ++level) {
        // Each level is asked for by itself, so a level that falls between rows or beyond the last
        // one must still get a reward.
        const auto row = HalvekLvReward::GetDataInfinity(level);
        ASSERT_TRUE(row && !row->reward().isEmpty()) << level;
        ExpectMoney(row->reward());
    }
}

TEST_F(DataContent, EveryMonsterHasBothRowsAndEveryStageItsRowAndRegion) {
    // A monster has a row in each of two tables. Comparing the ids as sets finds one that is
    // missing on either side.
    EXPECT_THAT(Monster::Table().Keys(), testing::UnorderedElementsAreArray(HalvekMonster::Table().Keys()));
    for (const auto& [id, monster] : HalvekMonster::Table()) {
        SCOPED_TRACE(id);
        ExpectText(monster->Name);
        EXPECT_EQ(monster->Element, EidHelper::GetElement(id));
        // The core takes a monster's critical hit as its row gives it.
        EXPECT_TRUE(monster->CriRate >= 0.0f && monster->CriRate <= 1.0f) << monster->CriRate;
        // With a rate of 0 the damage is never used, so its value does not matter. Otherwise a
        // critical hit has to do more than a plain one.
        EXPECT_TRUE(monster->CriRate == 0.0f || monster->CriDamage > 1.0f) << monster->CriDamage;
        EXPECT_TRUE(monster->TreasureGroupID == 0 || HalvekTreasure::GetGroupData(monster->TreasureGroupID));
    }
    for (const CharacterElement element : kElements) {
        // The stages up to this number are the ones that repeat later, so each element needs them
        // without a gap, and each must lead to a row in the second table.
        for (int number = 1; number <= HalvekStage::INFINITY_REPEAT_LAST; ++number) {
            const auto stage = HalvekStage::GetData(element, number);
            ASSERT_TRUE(stage && Stage::GetData(stage->stageTableID())) << EnumName(element) << ' ' << number;
        }
    }
    std::set<RegionType> played;
    for (const auto& [id, stage] : Stage::Table()) {
        EXPECT_NE(stage->Type(), RegionType::None) << id;
        // Collects the kinds that stages really use, to compare with those required below.
        played.insert(stage->Type());
    }
    // The rules of these kinds of stage are reached only through a stage of the kind.
    for (const RegionType kind :
         {RegionType::Normal, RegionType::Horde, RegionType::Endless, RegionType::FriendRaid}) {
        EXPECT_TRUE(played.contains(kind)) << EnumName(kind);
    }
}

TEST_F(DataContent, HitPointsAndPricesStayInRangeToStage2000AndTheHighestLevel) {
    // This lies just below 2,147,483,647, the largest value of a 32-bit int. Staying under it
    // leaves a little room for the rounding of floats.
    constexpr float kLargestInt = 2.147e9f;
    constexpr std::int64_t kLargestPrice = 1'000'000'000'000;
    constexpr int kLastStage = 2000;
    // Unit stats include the option totals, so these have to be filled before any of the limits
    // below mean anything.
    BuyEveryOption();

    for (const auto& [id, monster] : HalvekMonster::Table()) {
        // Hit points under 1 would become 0 as a whole number, and the monster would be dead on
        // arrival.
        EXPECT_GE(monster->GetHP(1), 1.0f) << id;
        EXPECT_LT(monster->GetHP(kLastStage), kLargestInt) << id;
        // The product is the largest single hit, so it is checked instead of the attack alone.
        EXPECT_LT(monster->GetAttack(kLastStage) * monster->CriDamage, kLargestInt) << id;
    }
    const GameSettings& battle = GameSettings::value();
    EXPECT_LT(GrowValue::GetValue(battle.MeteorAttackBase, battle.MeteorAttackAdd, battle.MeteorAttackAdd2,
                                  kLastStage),
              kLargestInt);
    for (const auto& [id, hero] : HalvekCharHero::Table()) {
        const HeroOptionLevels top = TopLevelsOf(*hero);
        // Takes the hero at the highest level, at grade 9 and with each option slot at its top
        // level. Attack and critical multiplier are checked as one product, because the product is
        // what must fit.
        EXPECT_LT(
            Unit::GetUnitAttack(hero, hero->MaxLv, 9, top) * Unit::GetUnitCritDMG(hero, hero->MaxLv, 9, top),
            kLargestInt)
            << id;
    }
    // With every rune as well, a critical hit may stop at the largest int, which still kills any monster.
    BuyEveryRune();
    float strongestCrew = 0.0f;
    for (const auto& [id, hero] : HalvekCharHero::Table()) {
        const HeroOptionLevels top = TopLevelsOf(*hero);
        EXPECT_LT(Unit::GetUnitAttack(hero, hero->MaxLv, 9, top), kLargestInt) << id;
        // Keeps the highest hit points found so far. The tanks are checked against this one number
        // further down, after the soldiers have been compared as well.
        strongestCrew = std::max(strongestCrew, Unit::GetUnitHP(hero, hero->MaxLv, 9, top));
        for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
            const OptionUpgradeData upgrade = *hero->GetOptionUpgradeData(slot);
            // The price is asked for by the level already reached, so the first purchase is at 0
            // and the last at one below the highest.
            EXPECT_GT(upgrade.GetPrice(0), 0) << id << ' ' << slot;
            EXPECT_LT(upgrade.GetPrice(upgrade.maxLevel() - 1), kLargestPrice) << id << ' ' << slot;
        }
    }
    // Soldiers count too, at their highest level and with every bonus.
    for (const auto& [id, soldier] : HalvekCharNormal::Table()) {
        strongestCrew = std::max(strongestCrew, Unit::GetUnitHP(soldier, soldier->MaxLv));
    }
    // The core holds the tank's hit points and those of the whole team.
    for (const auto& [id, tank] : HalvekTank::Table()) {
        EXPECT_GT(tank->GetLevelHP(1), 0.0f) << id;
        // Assumes that the strongest unit fills every place in the team. A tank with 1.0e9 and six
        // units with 0.2e9 each make 2.2e9, which is too much although each part fits by itself.
        EXPECT_LT(tank->GetLevelHP(tank->MaxLv) + strongestCrew * UserManager::MAX_TEAM_MEMBER_COUNT,
                  kLargestInt)
            << id;
        EXPECT_LT(tank->GetLevelUpPrice(tank->MaxLv), kLargestPrice) << id;
    }
    for (const auto& [grade, price] : HalvekEvolvePrice::Table()) {
        // These are the three ranks of hero that pay for evolving. Neither part of the price may
        // be 0 at any grade.
        for (const RANK rank : {RANK::RARE_UNIT, RANK::ULTRA_RARE_UNIT, RANK::LEGENDARY_UNIT}) {
            EXPECT_GT(price->GetAmount(rank).soul(), 0) << grade;
            EXPECT_GT(price->GetAmount(rank).gold(), 0) << grade;
        }
    }

    for (const auto& unit : AllUnits()) {
        // Units start at level 1, so that is their first price. Research below starts at 0.
        EXPECT_GT(unit->GetLevelUpGold(1), 0) << unit->Id();
        EXPECT_LT(unit->GetLevelUpGold(unit->maxLevel()), kLargestPrice) << unit->Id();
    }
    for (const auto& [id, research] : HalvekLab::Table()) {
        EXPECT_GT(research->GetPrice(0), 0) << id;
        EXPECT_LT(research->GetPrice(research->MaxLv), kLargestPrice) << id;
    }
    const RewardSetting& rewards = RewardSetting::value();
    // Puts the reward formulas into one list, so the same three checks cover them all. A formula
    // added to the settings has to be added here as well.
    for (const GrowFormula& formula : std::initializer_list<GrowFormula>{
             rewards.m_stage.m_goldStage, rewards.m_stage.m_goldBoss, rewards.m_stage.m_goldMonster,
             rewards.m_return.m_goldReward, rewards.m_return.m_coinMainElement,
             rewards.m_return.m_coinSubElement, rewards.m_return.m_priceDouble,
             rewards.m_touchChest.m_rewardGold.value()}) {
        EXPECT_GT(formula.increaseUnit(), 0);
        EXPECT_GT(formula.GetGrowValue(1), 0);
        // The rewards are checked up to the same last stage as the monsters, so a player there can
        // still be paid.
        EXPECT_LT(formula.GetGrowValue(kLastStage), kLargestPrice);
    }
    // The bonus is the first step beyond the progress made, so the steps must climb.
    const auto& steps = rewards.m_return.m_arrApplyRate;
    ASSERT_FALSE(steps.empty());
    // Starts at the second step and compares it with the one before. Two equal steps fail as well,
    // because the later one could never be chosen.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i - 1].progress(), steps[i].progress());

    using enum OPTION;
    for (const OPTION time :
         {UNIT_SUMMON_COOLTIME, UNIT_AUTO_SUMMON_INTERVAL, UNIT_AUTO_MERGE_INTERVAL, SKIP_STAGE_COOLTIME}) {
        // Starts from 0 and applies everything bought above, which gives the shortest time a
        // player can reach. Below 1 the waiting would almost vanish, and a negative time would
        // make no sense.
        EXPECT_GE(OptionList::GetFinalValue(time, 0.0f), 1.0f) << EnumName(time);
    }
    EXPECT_LE(OptionList::GetFinalValue(WAITING_ROOM_CAPACITY, 0.0f), 30.0f) << "the room shows 30 dots";
    EXPECT_LT(OptionList::GetFinalValue(OFFLINE_SUMMON_RATE, 0.0f), 2.0f);
    // The totals are static and outlive the fixture, so a test that runs later in the same process
    // would start with everything bought.
    OptionList::ClearOptions();
}

} // namespace

} // namespace halvek
