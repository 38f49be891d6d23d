/*
 * Gives scripts their words for the stage fight: values read from the running GameScene, and two
 * givens that alter the game. AddStageWords stores closures and function pointers, so the scene is
 * looked up again at each reading and none is held between readings. Values registered through the
 * local helper are null until the scene is initialized.
 */
#include "engine/scene/scene.h"
#include "foundation/data/json_helper.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/offline/offline_manager.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/waves/wave_manager.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

void RestartOnElement(const std::string& name) {
    const auto element = ParseEnum<CharacterElement>(name);
    if (!element) throw std::runtime_error("expected Neutral, Fire, Water or Wood");
    // With no scene to restart, the element is only set in the user's data.
    if (!GameScene::isInitialized()) return UserManager::SetStageElement(*element);
    GameScene::ReqRestartStage(*element);
}

/// Lets a script watch a long fight without touching the screen.
void SetSaverDelay(const std::string& duration) {
    // The key has to match the field's name in OfflineManager, since the value is set through
    // JSON.
    const Json delay(Json::Members{{"m_fEnterScreenSave", Json(ParseDuration(duration))}});
    JsonHelper::PopulateObject(delay.Dump(), *Scene::FindComponent<OfflineManager>());
}

} // namespace

void AddStageWords(Vocabulary& words) {
    const auto watch = [&words](const char* name, auto read) {
        // The stored closure outlives this call, so it copies `read`; `words` is needed only while
        // registering.
        words.watched[name] = [read] {
            return GameScene::isInitialized() ? Json(read(*GameScene::instance())) : Json();
        };
    };
    words.watched["ready"] = [] { return Json(GameScene::isReadyToStart()); };
    // Bypasses the helper, so without a scene this reads false, not null.
    words.watched["playing"] = [] {
        return Json(GameScene::instance() && GameScene::instance()->IsPlaying());
    };
    // Scripts count waves from one: index 0 reads as 1.
    watch("wave", [](GameScene& scene) { return scene.Controller()->WaveManager().CurrentWaveIndex() + 1; });
    watch("boss_wave", [](GameScene& scene) { return scene.Controller()->WaveManager().IsBossWave(); });
    watch("monsters",
          [](GameScene& scene) { return scene.Controller()->WaveManager().GetSpawnedMonsters().size(); });
    watch("tank_hp", [](GameScene& scene) { return scene.Controller()->Core()->Hp().Value(); });
    watch("background", [](GameScene& scene) { return scene.Background->CurrentPath(); });

    words.givens["element"] = &RestartOnElement;
    words.givens["saver_delay"] = &SetSaverDelay;
}

} // namespace halvek
