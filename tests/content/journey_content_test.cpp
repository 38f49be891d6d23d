/*
 * Walks the dungeon and rune tables and checks that the texts, sprites, stages, spawn groups and
 * options their rows refer to can be found. The dungeon test loads the spawn group table as well,
 * before a row is asked for its groups.
 */
#include "content/content_test.h"
#include "game/data/tables/option_list.h"
#include "game/data/tables/stage.h"
#include "game/meta/dungeon/halvek_dungeon_list.h"
#include "game/meta/rune/halvek_rune.h"
#include "game/stage/level/spawn_descriptors.h"

namespace halvek {
namespace {

using JourneyContent = ContentTest;

TEST_F(JourneyContent, DungeonsNameWhatExistsAndCoverTheWeek) {
    ExpectRowsOf<HalvekDungeonList>("HalvekDungeonList");
    HalvekDungeonList::LoadTable();
    SpawnGroupDetailDescriptor::LoadTable();

    std::set<int> daysForPlainKeys;
    for (const auto& [id, dungeon] : HalvekDungeonList::Table()) {
        SCOPED_TRACE(id);
        ExpectText(dungeon->dungeonName());
        ExpectText(dungeon->description());
        for (const std::string& icon : dungeon->rewardIcons()) ExpectSprite(icon);
        EXPECT_TRUE(Stage::GetData(dungeon->stageTableID()));
        for (int no = 1; no <= 5; ++no) EXPECT_TRUE(dungeon->GetSpawnGroup(no)) << "group " << no;
        EXPECT_GT(dungeon->entryPrice().amount(), 0);
        // Days are merged in a set, so dungeons open on {1,2,3,4} and {4,5,6,7} cover the week
        // together. A day that only a special-key dungeon opens does not count.
        if (dungeon->entrySpecialKey() == 0)
            daysForPlainKeys.insert(dungeon->OpenDay.begin(), dungeon->OpenDay.end());
    }
    EXPECT_EQ(daysForPlainKeys, (std::set{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(JourneyContent, RunesArePricedInWhatTheirBadgeWatches) {
    ExpectRowsOf<HalvekRune>("HalvekRune");
    HalvekRune::LoadTable();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(HalvekRune::Table().empty());

    for (const auto& [id, rune] : HalvekRune::Table()) {
        SCOPED_TRACE(id);
        ExpectText(rune->runeName());
        ExpectSprite(rune->iconPath());
        EXPECT_TRUE(OptionList::GetData(rune->optionType()));
        EXPECT_GT(rune->GetOptionValue(2), rune->GetOptionValue(1));

        std::set<CURRENCY> currencies;
        for (const CurrencyAmount price : rune->GetPrices(0)) {
            // This range relies on the coin enumerators standing together in CURRENCY, from
            // COIN_NEUTRAL to COIN_WOOD.
            const bool isCoin = price.type() >= CURRENCY::COIN_NEUTRAL && price.type() <= CURRENCY::COIN_WOOD;
            EXPECT_TRUE(price.type() == CURRENCY::GOLD || isCoin || price.type() >= CURRENCY::SCROLL_ATTACK);
            // The insertion reports false for a type already in the set, so a rune priced in gold
            // twice fails here.
            EXPECT_TRUE(currencies.insert(price.type()).second);
        }
        EXPECT_GE(currencies.size(), 2u);
    }
}

} // namespace
} // namespace halvek
