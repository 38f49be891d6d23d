#include "engine/widgets/slider.h"
#include "game/battle/game_core.h"
#include "game/meta/offline/offline_manager.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/stage_hooks.h"
#include "support/main_screen_test.h"
#include "ui/hud/ui_damage_rank.h"

namespace halvek {

namespace {

using HudTest = MainScreenTest;

TEST_F(HudTest, TheSaverOpensAtOnceWhenItsFlagIsOnAndOnlyAFullSlideEndsIt) {
    OfflineManager::SetScreenSave(true);
    Show(R"({"Saver": {"base": "Screens/Hud/Saver"}})");
    ASSERT_TRUE(IsShown("Saver/Root"));

    const Slider& slider = *At("Unlock").GetComponent<Slider>();
    const Vector2 start(At("Handle").transform().position());
    Press(start);
    MoveTo(start + Vector2(50, 0));
    RunSeconds(1);
    EXPECT_GT(slider.value(), 0.7f);
    Release();
    RunSeconds(0.5);
    EXPECT_EQ(slider.value(), 0.0f);

    Press(start);
    MoveTo(start + Vector2(70, 0));
    EXPECT_FALSE(IsShown("Saver/Root") || OfflineManager::isScreenSave().Value());
}

TEST_F(HudTest, TheMeterPlacesEachUnitByItsShareOfTheLeaders) {
    UIDamageRank::isShowMeter.SetValue(true);
    Show(R"({"Deck": {"base": "Screens/Hud/Deck", "children": {"Sleep": null}}})");
    DamageMeterManager::AddDamage(10010111, 30.0f);
    DamageMeterManager::AddDamage(10010211, 60.0f);
    RunSeconds(0.3);

    const float start = At("Meter/Start").transform().position().y,
                end = At("Meter/End").transform().position().y;
    const auto icons = At("Meter/Start").children();
    ASSERT_EQ(icons.size(), 2);
    EXPECT_NEAR(icons[0].transform().position().y, (start + end) / 2, 0.01f);
    EXPECT_NEAR(icons[1].transform().position().y, end, 0.01f);

    DamageMeterManager::ClearMeters();
    EXPECT_TRUE(icons.empty());
    UIDamageRank::isShowMeter.SetValue(false);
    EXPECT_FALSE(IsShown("Meter"));
}

TEST_F(HudTest, TheTankReadsItsShareOfHealthNoneOfAMaximumOfZeroAndNothingBelowEmpty) {
    Show(R"({"Deck": {"base": "Screens/Hud/Deck", "children": {"Sleep": null}}})");
    // Hidden, so that it takes no part in a battle.
    const Ref<Object> body = Object::Create("Tank");
    body->SetActive(false);
    const Ref<GameCore> core = body->AddComponent<GameCore>();
    core->MaxHp().SetValue(1000);
    core->Hp().SetValue(4);
    GameCore::onCoreChanged.Call(core);
    EXPECT_EQ(TextAt("Numbers/Hp"), "4 / 1000");
    EXPECT_EQ(TextAt("Numbers/Ratio"), "(0.4%)");

    // The blow that wrecks the tank takes more than it had left.
    core->Hp().SetValue(-7976);
    EXPECT_EQ(TextAt("Numbers/Hp"), "0 / 1000");
    EXPECT_EQ(TextAt("Numbers/Ratio"), "(0%)");

    core->MaxHp().SetValue(0);
    EXPECT_EQ(TextAt("Numbers/Ratio"), "(0%)");
}

TEST_F(HudTest, TheClearToastLeavesOutResearchPointsOfZeroAndClosesItself) {
    Show(R"({"Toasts": {"base": "Screens/Hud/Toasts"}})");
    for (const int points : {0, 1}) {
        GameScene::onClearStage.Call({.m_iClearStage = 7, .m_lRewardGold = 1200, .m_lRewardRPoint = points});
        EXPECT_EQ(IsShown("Pay/RPoints"), points > 0);
        EXPECT_EQ(TextAt("Pay/Gold/Value"), "1,200");
    }
    RunSeconds(3.1);
    EXPECT_FALSE(IsShown("Pay"));
}

// A battle deals a handful of damages over and over; each must keep its own text, a zero too, and so must
// a damage that comes back after more others than are kept.
TEST_F(HudTest, ADamageNumberReadsItsDamageRoundedHoweverOftenItComes) {
    Show(R"({"Hit": {"base": "Screens/Hud/DamageMonster"}})");
    IDamageLabel& number = *At("Hit").GetComponent<IDamageLabel>();
    const std::vector<std::pair<float, std::string>> cases{{-12.5f, "-13"}, {0.0f, "0"}, {-0.0f, "0"},
                                                           {-12.5f, "-13"}, {0.0f, "0"}, {1234.0f, "1234"}};
    for (const auto& [damage, text] : cases) {
        number.Initialize(damage, {});
        EXPECT_EQ(TextAt("Hit/Number"), text) << damage;
    }
    for (int round = 0; round < 2; ++round) {
        for (int damage = 1; damage <= 40; ++damage) {
            number.Initialize(static_cast<float>(damage) + 0.25f, {});
            EXPECT_EQ(TextAt("Hit/Number"), std::to_string(damage)) << damage;
        }
    }
}

} // namespace

} // namespace halvek
