/*
 * Tests the upgrade screens: hero rows with a hold-to-buy button, the list that sorts them,
 * counting badges, the detail popup and the conversion tiles. Heroes and currencies are given
 * through UserManager, and the widgets are expected to follow such changes while they stay on
 * screen. Buying by holding and filling a list are spread over time, so those tests choose with
 * care how long they run and when they hide an object.
 */
#include "game/meta/mission/mission_manager.h"
#include "support/screen_test.h"
#include "ui/upgrade/option_text.h"
#include "ui/upgrade/ui_conversion_list_item.h"
#include "ui/upgrade/ui_evolve_stars.h"
#include "ui/upgrade/ui_hero_up_indicator.h"
#include "ui/upgrade/ui_unit_detail_info.h"
#include "ui/upgrade/ui_unit_list.h"

namespace halvek {
namespace {

using testing::ElementsAre;

class UpgradeScreens : public ScreenTest {
protected:
    static constexpr int kTinker = 10020111, kCinder = 10020221, kPip = 10020331, kBramble = 10020441;

    static UserManager::Hero GiveHero(int id, int copies = 1) {
        UserManager::AddHero(id, copies);
        return UserManager::GetHero(id);
    }

    static Ref<UIUnitListItem> ShowRow(const std::shared_ptr<Unit>& unit) {
        const auto row = Show<UIUnitListItem>("Screens/Upgrade/HeroRow");
        row->Initialize(unit);
        return row;
    }

    static Ref<UIUnitListHero> MakeHeroList() {
        // The root "." is the list's own object, so the rows become its direct children.
        return Build(
                   R"({"UIUnitListHero": {"m_objUnitItemRoot": ".", "m_uiUnitListItem": "@Screens/Upgrade/HeroRow"}})")
            ->GetComponent<UIUnitListHero>();
    }

    static std::vector<int> Listed(Ref<Component> list) {
        std::vector<int> ids;
        // The ids come in the order of the rows under the list, which is what the sorting test
        // compares.
        for (const auto& row : list->object().GetComponentsInChildren<UIUnitListItem>(Search::All)) {
            ids.push_back(row->characterID());
        }
        return ids;
    }
};

TEST(PressingAction, TakesTheLastIntervalThatTheCountHasReached) {
    const PressingAction table{{{2, 0.5f}, {5, 0.1f}}};
    // Below the first entry the fallback of 9 applies; 4 still uses the entry for 2, and 99 the
    // entry for 5. An empty table gives the fallback too.
    const std::pair<int, float> cases[] = {{1, 9.0f}, {2, 0.5f}, {4, 0.5f}, {5, 0.1f}, {99, 0.1f}};
    for (const auto& [count, seconds] : cases) EXPECT_EQ(table.GetInterval(count, 9.0f), seconds) << count;
    EXPECT_EQ(PressingAction{}.GetInterval(3, 1.0f), 1.0f);
}

TEST_F(UpgradeScreens, AHeldButtonBuysUntilRefusedAndThenWaitsForAnotherPress) {
    const auto hero = GiveHero(kCinder);
    const auto row = ShowRow(hero);
    const auto data = hero->heroData();
    // Exactly enough for three purchases, from level 1 to 4; the fourth is refused.
    SetGold(data->GetLevelUpGold(1) + data->GetLevelUpGold(2) + data->GetLevelUpGold(3));

    row->LevelUpPressed();
    EXPECT_EQ(hero->level(), 2);
    RunSeconds(2);
    EXPECT_EQ(TextOf(row, "Level"), "4/500");

    // The button was never let go, but the refusal ended the hold, so new gold alone must not
    // start the buying again.
    SetGold(1'000'000);
    RunSeconds(1);
    EXPECT_EQ(hero->level(), 4);
}

TEST_F(UpgradeScreens, AHeldButtonRestsWhilePausedAndLetsGoWhenHidden) {
    const auto hero = GiveHero(kCinder);
    const auto row = ShowRow(hero);
    SetGold(1'000'000);

    Time::SetTimeScale(0);
    // The first purchase comes with the press itself, even when paused; only the repeats wait for
    // scaled time, which stands still for these 50 frames.
    row->LevelUpPressed();
    RunFrames(50);
    EXPECT_EQ(hero->level(), 2);

    Time::SetTimeScale(1);
    // Hiding ends the hold, so time running again after the row returns buys nothing more.
    row->object().SetActive(false);
    row->object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(hero->level(), 2);
}

TEST_F(UpgradeScreens, OwnedHeroesComeFirstByLevelAndAreResortedInPlace) {
    GiveHero(kCinder);
    GiveHero(kBramble);
    const auto list = MakeHeroList();
    list->SetUnitList(AllCharactersOf<HalvekCharHero>());
    // The list adds its rows over several frames, and a second is enough for all of them.
    RunSeconds(1);
    const auto top = [&] {
        std::vector<int> ids = Listed(list);
        ids.resize(4);
        return ids;
    };
    EXPECT_THAT(top(), ElementsAre(kBramble, kCinder, kTinker, kPip));

    const Ref<Object> firstRow = list->object().children()[0];
    UserManager::GetHero(kCinder)->LevelUp(1);
    GiveHero(kPip);
    // Cinder leads at level 2, Bramble follows at level 1, and Pip has moved up from the heroes
    // not owned, ahead of Tinker.
    EXPECT_THAT(top(), ElementsAre(kCinder, kBramble, kPip, kTinker));
    // This object was Bramble's row at the top and is now second: rows are moved, not filled anew
    // in their old places.
    EXPECT_EQ(firstRow->siblingIndex(), 1);
}

TEST_F(UpgradeScreens, AFillCutShortByHidingStartsOverAndAStoppedOneKeepsItsRows) {
    const auto list = MakeHeroList();
    list->SetUnitList(AllCharactersOf<HalvekCharHero>());
    RunFrames(3);
    list->object().SetActive(false);
    list->object().SetActive(true);
    // The first row is made at once on showing again, and the rows of the interrupted fill are
    // gone, so no hero can appear twice.
    EXPECT_EQ(Listed(list).size(), 1u);
    RunSeconds(1);
    EXPECT_EQ(Listed(list).size(), HalvekCharHero::Table().size());

    list->SetUnitList(AllCharactersOf<HalvekCharHero>());
    // Stopped right after the start, the fill has made only its first row, and that one stays.
    list->StopList();
    RunSeconds(1);
    EXPECT_EQ(Listed(list).size(), 1u);
}

TEST_F(UpgradeScreens, ProgressOnLevelsDoesNotHideAWaitingEvolveReward) {
    const auto hero = GiveHero(kCinder, 3);
    const auto row = ShowRow(hero);
    EXPECT_FALSE(IsShown(row, "Milestone"));

    // Evolving makes a reward ready, and the level gained afterwards must not cover it; the mark
    // goes only once the reward has been collected.
    hero->Evolve();
    hero->LevelUp(1);
    EXPECT_TRUE(IsShown(row, "Milestone"));

    ASSERT_TRUE(MissionManager::ReqUnitCollectionReward(kCinder, UnitCollectionType::EVOLVE));
    EXPECT_FALSE(IsShown(row, "Milestone"));
}

TEST_F(UpgradeScreens, ABadgeCountsWhatItWasToldToAndForgetsTheHeroBefore) {
    // Copies, gold, souls and coins together make both an evolution and an upgrade possible, so
    // what a badge leaves out is due to its fields or option.
    GiveHero(kCinder, 3);
    SetGold(1'000'000);
    UserManager::AddUserSoul(100);
    UserManager::AddMoney(CURRENCY::COIN_FIRE, 100'000);

    const struct {
        const char* fields;
        int option, count;
    } cases[] = {{"{}", 0, 2},
                 {"{}", 2, 1},
                 {R"({"m_bEvolvable": false})", 1, 1},
                 {R"({"m_bUpgradable": false})", 0, 1}};
    for (const auto& [fields, option, count] : cases) {
        const auto badge =
            Build(Format(R"({{"UIHeroUpIndicator": {0}}})", fields))->GetComponent<UIHeroUpIndicator>();
        badge->SetCharacter(kCinder, option);
        EXPECT_EQ(badge->counter(), count) << fields << option;
        // The same badge is given a hero that is not owned, so a count kept from Cinder would show
        // up here.
        badge->SetCharacter(kPip, option);
        EXPECT_EQ(badge->counter(), 0);
    }
}

TEST_F(UpgradeScreens, TheDetailPopupRebindsInPlaceAndTellsOfEveryClose) {
    const auto popup = Show<UIUnitDetailInfo>("Screens/Upgrade/Detail");
    int characters = 0, closes = 0;
    UIUnitDetailInfo::onSetCharacter.Add({popup, [&](Ref<UIUnitDetailInfo>) { ++characters; }});
    UIUnitDetailInfo::onClosed.Add({popup, [&] { ++closes; }});

    // Pip is not owned yet, so this call opens nothing, while OpenHeroDetail below also accepts
    // such a hero.
    UIUnitDetailInfo::OpenUserUnit(kPip);
    EXPECT_FALSE(popup->isOpend());

    UIUnitDetailInfo::OpenHeroDetail(kPip);
    UIUnitDetailInfo::OpenHeroDetail(kPip);
    // Opening the same hero a second time must not announce the character again.
    EXPECT_EQ(characters, 1);
    EXPECT_EQ(TextOf(popup, "Copies"), "0/2");
    // The popup stays open and has to pick up the new copy by itself.
    GiveHero(kPip);
    EXPECT_EQ(TextOf(popup, "Copies"), "1/2");

    UIUnitDetailInfo::OpenNormalDetail(HalvekCharNormal::GetFirstData()->Key);
    EXPECT_FALSE(IsShown(popup, "HeroPart"));
    popup->Close();
    popup->CloseSilently();
    // Close and CloseSilently each report once, even though the second finds the popup already
    // told to close. Changing from hero to soldier reported no close, or the count would be
    // higher.
    EXPECT_EQ(closes, 2);
}

TEST_F(UpgradeScreens, OptionValuesAreAPercentageOrEndInTheirUnit) {
    // A multiplier is shown as a percentage, 0.155 as 15.5%; a cooldown is rounded to two decimals
    // and ends in its unit, 1.256 as 1.26s; an option without a unit is the bare number.
    const auto label = Show<Label>("Kit/Text");
    OptionText::ShowValue(label, OPTION::STAT_ATTACK_MULTI, 0.155f, ">>> ");
    EXPECT_EQ(label->text(), ">>> 15.5%");
    OptionText::ShowValue(label, OPTION::UNIT_SUMMON_COOLTIME, 1.256f);
    EXPECT_EQ(label->text(), "1.26s");
    OptionText::ShowValue(label, OPTION::NONE, 3.0f);
    EXPECT_EQ(label->text(), "3");
}

TEST_F(UpgradeScreens, StarsSkipEmptyEntries) {
    const auto stars = Build(R"({"UIEvolveStars": {"m_objStars": ["A", null, "B", "C"]},
                                 "children": {"A": {}, "B": {}, "C": {}}})")
                           ->GetComponent<UIEvolveStars>();
    // Grade 2 lights two real stars, A and B. If the null took up a place, B would stay dark.
    stars->SetEvolveGrade(2);
    EXPECT_TRUE(IsShown(stars, "B"));
    EXPECT_FALSE(IsShown(stars, "C"));
}

TEST_F(UpgradeScreens, ReservationsStayBetweenNoneAndEveryCopy) {
    const auto owned = Show<UIConversionListItem>("Screens/Upgrade/ConversionTile");
    const auto chosen = Show<UIConversionListItem>("Screens/Upgrade/ConversionTile");
    owned->InitializeInventory(GiveHero(kCinder, 3));
    // The two tiles show the two sides of one hero's reservations: copies still free and copies
    // set aside.
    chosen->InitializeReserve(UserManager::GetHero(kCinder));

    // Nothing is reserved yet, so taking one away must not go below zero, and the tile stays
    // hidden.
    chosen->OnClickDelConversion();
    EXPECT_FALSE(chosen->object().activeSelf());
    // Four taps against three copies: the last has no effect, and the emptied inventory tile hides
    // itself.
    for (int tap = 0; tap < 4; ++tap) owned->OnClickAddConversion();
    EXPECT_EQ(TextOf(chosen, "Amount"), "x3");
    EXPECT_FALSE(owned->object().activeSelf());

    UIConversionListItem::ClearConversionReserves();
    EXPECT_EQ(TextOf(owned, "Amount"), "x3");
    EXPECT_TRUE(owned->object().activeSelf());
    EXPECT_FALSE(chosen->object().activeSelf());
}

} // namespace
} // namespace halvek
