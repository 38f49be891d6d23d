/*
 * Checks what the stage shows and plays in answer to events: core damage, background changes,
 * damage labels, meters and music. The tests call the feedback classes or onStartStage directly on
 * a started stage and then read the scene, so no battle has to be played to bring an effect about.
 * Effects that take time are followed with RunFrames and RunSeconds, and some are begun while an
 * earlier one may still be running.
 */
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "framework/skeleton/fast_spine.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/flow/game_control_handler.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/stage_fixture.h"

namespace halvek {
namespace {

class FeedbackTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The one spawn is set for time 900, far beyond the few seconds a test runs, so no monster
        // disturbs the scene.
        UseWaves(R"([{"Spawns": [)" + Entry(kBlob, R"("SpawnTime": 900)") + "]}]");
        Start();
    }

    static BackgroundController& scenery() { return *scene().Background; }
    static Vector3 TankPosition() { return scenery().NearTexture->transform().localPosition(); }
    static Color TankTint() { return scenery().NearTexture->GetComponent<FastSpine>()->Color(); }
};

TEST_F(FeedbackTest, HitsAndWearHaveTheirThresholds) {
    for (const auto& [damage, level] : {std::pair{2, 0}, {3, 1}, {7, 1}, {8, 2}}) {
        EXPECT_EQ(GameControlHandler::DamageLevel(damage, 100.0f), level) << damage;
    }
    // The guide shows at 29 of 100 but not yet at 30, and the last case expects a refilled core to
    // hide it again.
    for (const auto& [hp, warned] : {std::pair{30, false}, {29, true}, {100, false}}) {
        scene().OnCoreHpChanged(0, 100, hp);
        EXPECT_EQ(scenery().CoreHpGuide->object().activeSelf(), warned) << hp;
    }
}

TEST_F(FeedbackTest, TheTankAlwaysComesBackToRest) {
    // Read before the first hit, since the second hit and the fall begin from a tank that may
    // already be displaced.
    const Vector3 rest = TankPosition();
    scenery().ShowCoreHit(0);
    RunFrames(2);
    scenery().ShowCoreHit(2);
    RunFrames(2);
    EXPECT_NE(TankPosition(), rest);
    scenery().ShowCoreFalling();
    RunSeconds(4.5);
    EXPECT_NEAR(TankPosition().y, rest.y - 170.0f, 0.01f);

    scenery().ShowCoreRestore();
    RunSeconds(1.5);
    EXPECT_LT(Distance(TankPosition(), rest), 0.01f);
    EXPECT_EQ(TankTint().a, 0.0f);
}

TEST_F(FeedbackTest, OfOverlappingBackgroundChangesTheLastStays) {
    scenery().ChangeBackground("Vault", false);
    RunFrames(3);
    scenery().ChangeBackground("Ember", true);
    RunSeconds(2.0);
    EXPECT_EQ(scenery().CurrentPath(), "Ember");
}

TEST_F(FeedbackTest, ALabelCoversItsPointOfTheField) {
    const Vector3 onField(20.0f, 0.0f, 100.0f);
    const Vector3 onCanvas =
        DamageLabelManager::WorldPosToUiPos(scene().GameUiCamera, scene().MidCamera, onField);
    // The two points lie in different spaces, so they are compared on the screen, each through its
    // own camera.
    EXPECT_LT(Distance(scene().GameUiCamera->WorldToScreenPoint(onCanvas),
                       scene().MidCamera->WorldToScreenPoint(onField)),
              0.1f);
}

TEST_F(FeedbackTest, MetersShareTheDamageOfOneStage) {
    DamageMeterManager::AddDamage(1, 100.0f);
    DamageMeterManager::AddDamage(2, 300.0f);
    // The share is 100 / (100 + 300) = 0.25.
    EXPECT_EQ(DamageMeterManager::meters().at(1)->contribution(), 0.25f);
    GameScene::onStartStage.Call();
    EXPECT_TRUE(DamageMeterManager::meters().empty());
}

TEST_F(FeedbackTest, MusicStartsAnewOnlyWithAnotherElement) {
    const auto soundsStartedBy = [&](CharacterElement element) {
        const std::size_t before = platform.audio->started.size();
        UserManager::SetStageElement(element);
        GameScene::onStartStage.Call();
        return platform.audio->started.size() - before;
    };
    // The stage already runs as Neutral, so starting it again leaves the music alone.
    EXPECT_EQ(soundsStartedBy(CharacterElement::Neutral), 0u);
    EXPECT_EQ(soundsStartedBy(CharacterElement::Fire), 1u);
}

} // namespace
} // namespace halvek
