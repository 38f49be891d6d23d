/*
 * Turns battle notifications into calls on the scene, its background and the damage labels. It
 * keeps no state but the reference to the scene. Effects that take time run as routines started on
 * the scene, while the end of a stage is passed straight on to WinGame or DefeatGame.
 */
#include "game/stage/flow/game_control_handler.h"

#include "framework/core/coroutine_util.h"
#include "framework/fx/particle_util.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/data/settings/g.h"
#include "game/data/tables/stage.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/scenery/background_controller.h"

namespace halvek {
namespace {

constexpr float kHeavyHitShare = 0.08f;
constexpr float kSolidHitShare = 0.03f;
constexpr float kBossCutSceneSeconds = 2.0f;
constexpr const char* kTankHitEffect = "Monster_Attack_Wall_Hit";

} // namespace

int GameControlHandler::DamageLevel(int damage, float maxHp) {
    const float share = static_cast<float>(damage) / maxHp;
    // Each bound belongs to the higher level. With 1000 hit points, a hit of 100 is a share of 0.1
    // and gives 2, a hit of 50 gives 1 and a hit of 20 gives 0.
    return share >= kHeavyHitShare ? 2 : share >= kSolidHitShare ? 1 : 0;
}

void GameControlHandler::OnCoreHit(Ref<Transform> source, float maxHp, Ref<BulletBase> bulletSource,
                                   Vector3 offset, int damage, std::optional<int> finalDamage) {
    const int taken = finalDamage.value_or(damage);
    // Without a source there is no place to put the effect or the number, but the background and
    // the icon below still react.
    if (source) {
        const Quaternion facing = bulletSource ? source->rotation() : Quaternion();
        ParticleUtil::Spawn(ParticleCategory::Monster, kTankHitEffect, source->position(), facing,
                            RenderLayer::Near, true);
        DamageLabelManager::ShowDamageLabelTank(source->position() + offset, static_cast<float>(taken));
    }

    // Zero is tested first because it would also pass the next test. Of 100 damage, a final 0
    // shows the invincible hit, 60 the defense hit, and 100 or no final value the plain hit.
    if (finalDamage == 0) {
        _scene.Background->ShowCoreInvincibleHit();
    } else if (taken < damage) {
        _scene.Background->ShowCoreDefenseHit();
    } else {
        _scene.Background->ShowCoreHit(DamageLevel(taken, maxHp));
    }
    _scene.SetTankHpIconState(GameScene::TankHpIconState::Hit);
}

void GameControlHandler::OnCoreHeal(int, std::optional<float>) {
    _scene.Background->ShowCoreHeal();
}

void GameControlHandler::OnCoreHpChanged(int index, int maxHp, int hp) {
    _scene.OnCoreHpChanged(index, maxHp, hp);
}

void GameControlHandler::OnCoreDestroyed() {
    _scene.SetTankHpIconState(GameScene::TankHpIconState::Death);
    _scene.DefeatGame();
}

void GameControlHandler::OnShowWaveSkipSplash(float duration) {
    _scene.StartRoutine(ProcessWaveSkipSplash(duration));
}

Routine GameControlHandler::ProcessWaveSkipSplash(float duration) {
    co_yield WaitFixedSeconds(G::GameSettings().WaveSkipSplashDelay);
    // The core is looked up after the delay, not before it, so one that has gone by then is
    // skipped.
    if (const Ref<GameCore> core = _scene.Controller()->Core()) core->ShowWaveSkipEffect(duration);
}

void GameControlHandler::OnBossSpawned(Ref<GameMonster>, bool lastWave) {
    const auto& stage = G::GameContext().StageDesc;
    if (lastWave && stage && stage->BossGrade > 0) _scene.StartRoutine(ProcessBossCutScene());
}

Routine GameControlHandler::ProcessBossCutScene() {
    // Input comes back only when the routine resumes after the wait, so whatever stops it midway
    // must lift the block itself.
    _scene.PartyController->SetBlockInput(true);
    co_yield CoroutineUtil::WaitForSecondsOnIndependentTimeScale(kBossCutSceneSeconds);
    _scene.PartyController->SetBlockInput(false);
}

void GameControlHandler::OnWaveStart(int wave, const std::string& backgroundImage, CharacterElement, int,
                                     float, bool skipWave) {
    // The scene's start sequence has already loaded the opening background, so wave 0 leaves it
    // alone.
    if (wave != 0) _scene.Background->ChangeBackground(backgroundImage, skipWave);
}

void GameControlHandler::OnStageClear() {
    _scene.WinGame();
}

void GameControlHandler::OnBackgroundScrollScaleChanged(float scale) {
    _scene.Background->SetScrollScale(scale);
}

} // namespace halvek
