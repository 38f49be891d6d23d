#include "engine/pools/spawn_pool.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/game_core.h"
#include "game/battle/hit_info.h"
#include "game/meta/offline/offline_manager.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/stage_fixture.h"
#include "game/stage/stage_hooks.h"
#include "support/main_screen_test.h"
#include "ui/dashboard/ui_dashboard_menu.h"
#include "ui/hud/hud_types.h"
#include "ui/hud/ui_damage_rank.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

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

TEST_F(HudTest, EveryStageFadesInFromDarkTheFirstAfterTheTitleToo) {
    Show(R"({"Hud": {"base": "Screens/Hud/Hud"}})");
    const Animator& fade = *At("Hud/Fade").GetComponent<Animator>();
    GameScene::onReadyBackground.Call();
    EXPECT_EQ(fade.currentState(), "UI_Screen_FadeOut");
    EXPECT_EQ(fade.CurrentPose().alpha, 1.0f);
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

// A new entry of the side menu is made by copying one; however many there are, each can be reached and none
// lies over a button of the HUD.
TEST_F(HudTest, TheSideMenuKeepsClearOfTheHudWhateverItsLength) {
    Show(R"({"Hud": {"base": "Screens/Hud/Hud"}, "Dashboard": {"base": "Screens/Dashboard/Dashboard"}})");
    At("Menu").GetComponent<UIDashboardMenu>()->ShowMenu(true);
    const auto touches = [](const Object& target) {
        const Ref<Object> hit =
            Pointer::HitTest(Pointer::ScreenCenter(*target.GetComponent<RectTransform>()));
        return hit && hit->IsUnder(target);
    };
    for (const int added : {0, 1, 4}) {
        SCOPED_TRACE(added);
        for (int i = 0; i < added; ++i) Instantiate(At("Strip/Help"), At("Side/Strip"));
        RunSeconds(1.0);
        for (const Ref<Button>& button : At("Hud").GetComponentsInChildren<Button>()) {
            EXPECT_TRUE(touches(button->object())) << button->object().name();
        }
        for (const Object& entry : At("Side/Strip").children()) {
            At("Side").GetComponent<ScrollView>()->Reveal(*entry.GetComponent<RectTransform>());
            RunFrames();
            EXPECT_TRUE(touches(entry)) << entry.name();
        }
    }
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
        EXPECT_EQ(TextAt("Hit"), text) << damage;
    }
    for (int round = 0; round < 2; ++round) {
        for (int damage = 1; damage <= 40; ++damage) {
            number.Initialize(static_cast<float>(damage) + 0.25f, {});
            EXPECT_EQ(TextAt("Hit"), std::to_string(damage)) << damage;
        }
    }
}

// Hits in a run, on one monster or on neighbours in a crowd, would otherwise pile their numbers into one
// clump.
TEST_F(HudTest, NumbersShownOneAfterAnotherTakeTheirLanesInTurn) {
    std::string numbers;
    for (int i = 0; i < 8; ++i)
        numbers += fmt::format(R"({}"N{}": {{"base": "Screens/Hud/DamageMonster"}})", i ? ", " : "", i);
    Show("{" + numbers + "}");
    std::vector<std::string> lanes;
    for (int i = 0; i < 8; ++i) {
        Object& number = At(fmt::format("N{}", i));
        number.GetComponent<IDamageLabel>()->Initialize(-21587990.0f, {});
        lanes.push_back(number.GetComponent<Animator>()->currentState());
    }
    const auto again = std::find(lanes.begin() + 1, lanes.end(), lanes[0]);
    ASSERT_NE(again, lanes.end());
    const auto turn = static_cast<std::size_t>(again - lanes.begin());
    EXPECT_GE(turn, 3u);
    EXPECT_EQ(std::set<std::string>(lanes.begin(), again).size(), turn)
        << "a lane is taken twice in one turn";
    EXPECT_EQ(lanes[turn + 1], lanes[1]);
}

/// The play scene with its damage numbers.
class DamageNumberTest : public StageTest {
protected:
    DamageNumberTest() { RegisterHudTypes(); }

    void SetUp() override {
        Launch();
        _play = Build(R"({"children": {
            "Battle": {"base": "System/Battle", "GameScene": {"CoreInfo": null, "m_offlineManager": null}},
            "UiCamera": {"base": "Kit/Camera"},
            "Field": {"base": "Screens/Field"}}})",
                      "Play");
        ASSERT_TRUE(RunUntil(&GameScene::isReadyToStart, 2.0));
    }

    Ref<Object> _play;
};

// A number goes from its pool to the labels and back, under a root and a pool that are turned and scaled.
// Fresh or used before, it must come out on top, upright, at its own size and over its point, and the same to
// the bit each time.
TEST_F(DamageNumberTest, ANumberComesOutAlikeOnEveryTripWhateverItsRootAndPool) {
    Transform& root = _play->Find("Field/View/Labels")->transform();
    root.SetRotation(Euler(0.0f, 0.0f, 30.0f));
    root.SetLocalScale(Vector3(2.0f));
    Transform& pool = SpawnPool::Find(SpawnPoolUtil::kInGamePrefab)->transform();
    pool.SetRotation(Euler(10.0f, 20.0f, 5.0f));
    pool.SetLocalScale(Vector3(0.5f));

    const Vector3 onField(20.0f, 0.0f, 100.0f);
    const Vector3 onCanvas =
        DamageLabelManager::WorldPosToUiPos(scene().GameUiCamera, scene().MidCamera, onField);
    struct Shown {
        Ref<Object> number;
        Vector3 scale, position, localPosition;
        Quaternion rotation, localRotation;
    };
    const auto show = [&] {
        DamageLabelManager::ShowDamageLabel(onField, {.Damage = 7}, false);
        const auto numbers = root.object().children();
        const Transform& placement = numbers[numbers.size() - 1].transform();
        return Shown{placement.object(),        placement.localScale(), placement.position(),
                     placement.localPosition(), placement.rotation(),   placement.localRotation()};
    };
    // More than the pool keeps ready, so that the last ones have made a trip before.
    constexpr int kTrips = 30;
    std::vector<Shown> shown;
    for (int trip = 0; trip < kTrips; ++trip) {
        shown.push_back(show());
        if (trip % 10 == 9) RunSeconds(1.0);
    }
    EXPECT_EQ(std::ranges::count(shown, shown.front().number, &Shown::number), 2);

    for (const Shown& one : shown) {
        EXPECT_EQ(one.scale, Vector3(1.0f));
        EXPECT_GT(std::abs(glm::dot(one.rotation, Quaternion())), 0.9999f);
        EXPECT_LT(Distance(one.position, onCanvas), 0.01f);
        EXPECT_EQ(one.localRotation, shown.front().localRotation);
        EXPECT_EQ(one.localPosition, shown.front().localPosition);
    }
    RunSeconds(1.0);
    EXPECT_TRUE(std::ranges::none_of(shown, [](const Shown& one) { return one.number->activeSelf(); }));
}

// A number goes once the time of its latest showing is up, and not by the time of an earlier trip that was
// cut short; one that is hidden then goes once it is shown again.
TEST_F(DamageNumberTest, ANumberGoesByItsLatestTimeAndNotWhileHidden) {
    Object& root = *_play->Find("Field/View/Labels");
    SpawnPool& pool = *SpawnPool::Find(SpawnPoolUtil::kInGamePrefab);
    const auto show = [&] {
        DamageLabelManager::ShowDamageLabel({20.0f, 0.0f, 100.0f}, {.Damage = 7}, false);
        const auto numbers = root.children();
        return Ref<Object>(numbers[numbers.size() - 1]);
    };

    const Ref<Object> number = show();
    RunSeconds(0.4);
    ASSERT_TRUE(pool.Despawn(*number));
    // The pool hands out its waiting clones in turn, so this one comes back after the others.
    for (int shown = 0; shown < 100 && show() != number;) ++shown;
    ASSERT_TRUE(pool.IsSpawned(*number));
    RunSeconds(0.4);
    EXPECT_TRUE(pool.IsSpawned(*number)) << "gone by the time of its first trip";

    root.SetActive(false);
    RunSeconds(0.5);
    EXPECT_TRUE(pool.IsSpawned(*number)) << "gone while hidden";
    root.SetActive(true);
    RunFrames();
    EXPECT_FALSE(pool.IsSpawned(*number));
}

// Only a number that is shown is sent back when its time is up, so one that cannot be shown must not stay
// out.
TEST_F(DamageNumberTest, ANumberThatCannotBeShownGoesBackToItsPool) {
    SpawnPool& pool = *SpawnPool::Find(SpawnPoolUtil::kInGamePrefab);
    _play->Find("Field/View/Labels")->Destroy();
    RunFrames();
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_ANY_THROW(DamageLabelManager::ShowDamageLabel({20.0f, 0.0f, 100.0f}, {.Damage = 7}, false));
    }
    RunSeconds(1.0);
    EXPECT_TRUE(pool.Spawned().empty());
}

} // namespace

} // namespace halvek
