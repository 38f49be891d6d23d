/*
 * Plays the short scene that closes a stage, then hands over to the scene's FinishGame. Each of
 * the three entry routines stills the battle, plays its effects or waits, and then awaits
 * FinishGame, which records the battle and sets off what follows. A defeat and a stop both begin
 * with FreezeBattle, while a win leaves the monsters as they are and waits for loot instead. The
 * routines hold a reference to the GameScene across their waits, so the scene must outlive them.
 */
#include "game/stage/flow/game_scene_extension_finish.h"

#include "engine/math/random.h"
#include "engine/widgets/image.h"
#include "foundation/util/common_util.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/spawn_pool_util.h"
#include "framework/fx/tween_utility.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/character_animator.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/pickups/item_drop_procedure.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr float kWinBreathSeconds = 1.0f;
constexpr float kWinCheerSeconds = 2.0f;
// Ten bursts 0.3 s apart span 3 s, longer than the 2 s cheer, so the last few can still go off
// after ProcessWin has moved on.
constexpr int kFireworkCount = 10;
constexpr float kFireworkInterval = 0.3f;
constexpr Vector3 kFireworkReach{320.0f, 180.0f, 0.0f};

constexpr Color kDefeatRed{1.0f, 0.0f, 0.0f};
constexpr float kDefeatFlashSeconds = 0.3f;
constexpr float kDefeatSlowMotion = 0.3f;
constexpr float kDefeatFallInterval = 0.35f;
constexpr float kDefeatSinkSeconds = 4.0f;

/// A stop scrolls this much faster than it lasts in seconds.
constexpr float kStopScrollBonus = 2.0f;

/// Halts both sides, with the monsters looping an animation. It overrides any pause, so that no popup can
/// hold an end up.
void FreezeBattle(GameScene& scene, std::string_view monsterAnimation) {
    Time::SetTimeScale(1.0f);
    SoundManager::ReqPlayEffectGroup("Wall_HpZero");

    WaveManager& waves = scene.Controller()->WaveManager();
    // Set before the loop, which stuns just the monsters already on the field; one spawned later
    // would walk about freely.
    waves.PauseSpawn = true;
    for (const Ref<GameMonster>& monster : waves.GetSpawnedMonsters()) {
        monster->GetCondition(MonsterCondition::Stun).SetForceActive(true);
        monster->Animator->PlayAnimation(monsterAnimation, true);
    }
    scene.PartyController->StopMove();
    scene.PartyController->SetBlockInput(true);
}

} // namespace

Routine GameSceneExtension_Finish::ProcessWin(GameScene& gameScene) {
    GameController& controller = *gameScene.Controller();
    gameScene.PartyController->StopMove();
    while (controller.IsBossLooting()) co_yield NextFrame;
    co_yield WaitSeconds(kWinBreathSeconds);

    ItemDropProcedure::GatherAllLootItem(controller);
    SoundManager::ReqPlayEffectGroup("Success");
    // Started but not awaited, so that the fireworks and the cheer run side by side.
    gameScene.StartRoutine(ProcessFireWork(gameScene));
    co_yield WaitSeconds(kWinCheerSeconds);

    // The list is taken once, after the cheer, so a key that drops later is not waited for. Keys
    // are awaited in turn, and one already inactive costs no time.
    const auto keys = SpawnPoolUtil::GetActiveObjects<KeyItemDrop>(SpawnPoolUtil::kInGameObject);
    for (const Ref<KeyItemDrop>& key : keys) {
        while (key && key->object().activeSelf()) co_yield NextFrame;
    }
    gameScene.PartyController->SetBlockInput(true);
    co_yield gameScene.FinishGame(GameResult::Victory);
}

Routine GameSceneExtension_Finish::ProcessFireWork(GameScene& gameScene) {
    const std::vector<Ref<ParticleSystem>>& kinds = gameScene.FireworkEffects;
    // With no effects to choose from, the routine ends at once, without waiting.
    for (int i = 0; i < kFireworkCount && !kinds.empty(); ++i) {
        const Ref<ParticleSystem>& kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
        if (const auto firework = ParticleUtil::Spawn(ParticleCategory::Default, kind, *gameScene.UiRootPanel,
                                                      RenderLayer::UI, true, true)) {
            firework->transform().SetLocalScale(Vector3(1.0f));
            firework->transform().SetLocalPosition(
                CommonUtil::RandomVector3Range(-kFireworkReach, kFireworkReach));
        }
        // Outside the check above, so a failed spawn loses one burst but keeps the rhythm.
        co_yield WaitSeconds(kFireworkInterval);
    }
}

Routine GameSceneExtension_Finish::ProcessDefeat(GameScene& gameScene) {
    FreezeBattle(gameScene, "Victory");
    gameScene.Background->OnCoreDefeated();
    co_yield ProcessDefeatAnimation(gameScene);

    WaveManager& waves = gameScene.Controller()->WaveManager();
    // Lifts the pause that FreezeBattle set, now that the animation has run its course.
    waves.PauseSpawn = false;
    waves.ClearSpawn();
    co_yield gameScene.FinishGame(GameResult::Defeat);
    // FinishGame starts the next loading as a routine of its own and returns, so this sounds while
    // the stage is being loaded, not after.
    SoundManager::ReqPlayEffectGroup("Defeat");
}

Routine GameSceneExtension_Finish::ProcessDefeatAnimation(GameScene& gameScene) {
    Image& cover = *gameScene.MainCover;
    const auto coverColor = Property(cover, &Image::color, &Image::SetColor);
    cover.object().SetActive(true);
    cover.SetColor(kDefeatRed.WithAlpha(0.0f));
    const Tween flash = TweenUtility::TweenTo(coverColor, kDefeatRed, kDefeatFlashSeconds);
    co_yield WaitSeconds(kDefeatFlashSeconds);

    Time::SetTimeScale(kDefeatSlowMotion);
    // Forces the first tween to its end, full red, before the second starts from there; otherwise
    // both could write the cover's colour.
    flash.Complete();
    TweenUtility::TweenTo(coverColor, kDefeatRed.WithAlpha(0.0f), kDefeatFlashSeconds);
    co_yield WaitSeconds(kDefeatFlashSeconds);

    cover.object().SetActive(false);
    Time::SetTimeScale(1.0f);
    gameScene.PlayTankDefeated();

    std::vector<Ref<GameCharacter>> fallen;
    while (const Ref<GameCharacter> character = GetAliveCharacter(fallen)) {
        // The character is already listed in `fallen`, so skipping it moves on to the next one
        // instead of meeting it for ever.
        if (!character->Animator()) continue;
        character->Animator()->PlayDie();
        character->Animator()->SetShadowEnable(false);
        co_yield WaitSeconds(kDefeatFallInterval);
    }
    // Fills up the time left after the falls: five characters take 1.75 s, which leaves 2.25 s.
    // Twelve would give -0.2 s, and then there is no wait.
    const float rest = kDefeatSinkSeconds -
                       kDefeatFallInterval * static_cast<float>(PartyController::playCharacters().size());
    if (rest > 0.0f) co_yield WaitSeconds(rest);
}

// Looks at no health: a character counts as alive until it is listed. Each call scans from the
// first slot, passing over empty ones, and an empty Ref ends the caller's loop.
Ref<GameCharacter> GameSceneExtension_Finish::GetAliveCharacter(std::vector<Ref<GameCharacter>>& argDeads) {
    for (const Ref<GameCharacter>& character : PartyController::playCharacters()) {
        if (character && std::ranges::count(argDeads, character) == 0)
            return argDeads.emplace_back(character);
    }
    return {};
}

Routine GameSceneExtension_Finish::ProcessStop(GameScene& gameScene, float argDuration,
                                               GameResult argResult) {
    FreezeBattle(gameScene, "Die");
    gameScene.Controller()->WaveManager().ProcessScrollBossClear(argDuration + kStopScrollBonus);
    co_yield WaitSeconds(argDuration);

    // Listeners hear this before FinishGame records the result in the game context.
    onStageStopped.Call();
    co_yield gameScene.FinishGame(argResult);
    SoundManager::ReqPlayEffectGroup("Defeat");
}

} // namespace halvek
