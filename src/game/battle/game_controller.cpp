/*
 * Sets up a battle and carries it to one result. Create adds the component and runs Init, which
 * must come before loading because it makes the collision worlds and the wave manager.
 * CoProcessStart then loads the party and after it the waves, and StartLevel sets the stage
 * routine going. From there FixedUpdate drives waves and play time, while the two ending methods
 * share the result flag through EndStage. Delayed despawns run beside this and are recorded while
 * they wait, so that they can be cut short together.
 */
#include "game/battle/game_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/fx/game_resource_pool_loader.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_context.h"
#include "game/battle/party_controller.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/stage.h"
#include "game/stage/pickups/item_drop_procedure.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {

// Defined here, where WaveManager is complete: the unique_ptr in the header cannot delete a type
// that is only declared.
GameController::GameController() = default;
GameController::~GameController() = default;

Ref<GameController> GameController::Create(Ref<Object> go, Ref<Camera> mainCamera, Ref<Camera> uiCamera,
                                           Ref<halvek::Dps> dps) {
    const Ref<GameController> controller = go->AddComponent<GameController>();
    controller->_mainCamera = mainCamera;
    controller->_gameUiCamera = uiCamera;
    controller->_dps = dps;
    controller->Init();
    return controller;
}

void GameController::Init() {
    const GameSettings& settings = G::GameSettings();
    CollisionManager::Init(settings.CollisionWorldMin, settings.CollisionWorldMax,
                           settings.CollisionWorldScale, settings.CollisionWorldShift);
    InitCamera();
    InitWave();
}

/// Sorted by distance, two figures in one row would trade places as they pass each other.
void GameController::InitCamera() {
    for (const Ref<Camera>& camera : Camera::All())
        camera->transparencySortMode = TransparencySortMode::Orthographic;
}

void GameController::InitWave() {
    _waveManager = std::make_unique<halvek::WaveManager>(*this);
}

void GameController::OnDestroy() {
    StaticMonoBehaviour::OnDestroy();
    // The collision worlds are static, so they do not go away with the component and are released
    // here to match Init.
    CollisionManager::Destroy();
}

Routine GameController::CoLoadParty(Ref<PartyController> argPartyCtrl, Ref<Transform> coreRoot,
                                    int argTankID) {
    if (!argPartyCtrl) co_return;
    // The loader sits in the coroutine's frame, so the reference given to CoProcessInit stays
    // valid across its yields.
    GameResourcePoolLoader loader;
    _party = argPartyCtrl;
    _party->InitController(this);
    co_yield _party->CoProcessInit(loader, coreRoot, argTankID);
    loader.LoadResourcePool();
}

Routine GameController::CoLoadWave(std::shared_ptr<const IStage> argStage) {
    // Reads the stage from the game context, not from argStage, so the context must be set before
    // the waves are loaded.
    InitData();
    if (!_waveManager) co_return;
    _waveManager->Clear(false);
    _waveManager->ClearSpawn();
    co_yield _waveManager->ProcessLoad(argStage);
}

Routine GameController::CoProcessStart(Ref<PartyController> argPartyCtrl, Ref<Transform> coreRoot,
                                       int argTankID, std::shared_ptr<const IStage> argStage) {
    co_yield CoLoadParty(argPartyCtrl, coreRoot, argTankID);
    co_yield CoLoadWave(argStage);
}

void GameController::InitData() {
    const auto& stage = G::GameContext().StageDesc;
    if (!stage || !stage->UseMonsterDistanceMoveSpeed) return;
    const std::vector<Vector2>& own = stage->MonsterDistanceMoveSpeedMultiplier;
    _distanceMoveSpeeds = own.empty() ? G::GameSettings().MonsterDistanceMoveSpeedMultiplier : own;
}

void GameController::StartLevel(float initialScrollDuration) {
    Debug::Log("StartLevel");
    _waveManager->PauseSpawn = false;
    _waveManager->StartStageRoutine(_waveManager->ProcessStartLevel(initialScrollDuration));
}

void GameController::FixedUpdate() {
    if (_waveManager) _waveManager->FixedUpdate();
    _playTime += Time::fixedDeltaTime();
    LogicPlayTimeUpdated(static_cast<float>(_playTime.Value()));
}

bool GameController::CheckResultState(bool argCallEvent) {
    if (!instance() || !instance()->ResultState()) return false;
    if (argCallEvent) onCheckResultState.Call();
    return true;
}

void GameController::OnCoreDestroyed() {
    Debug::Log("OnStageFailed");
    if (EndStage(CollisionLayer::Player)) ForEachHandlers(&Listener::OnCoreDestroyed);
}

void GameController::OnStageClear() {
    Debug::Log("OnStageClear");
    if (EndStage(CollisionLayer::Enemy)) ForEachHandlers(&Listener::OnStageClear);
}

bool GameController::EndStage(CollisionLayer sweptLayer) {
    // The exchange sets the flag and yields its old value, so the first ending wins: a clear that
    // follows a lost tank gets false and reaches no listener until RestoreResultState.
    if (std::exchange(_resultState, true)) return false;
    std::vector<Ref<BulletBase>> swept;
    // Gathered first and despawned afterwards, so the loop does not rely on the spawned list
    // staying unchanged while bullets leave.
    for (const Ref<BulletBase>& bullet : _waveManager->GetSpawnedBullets()) {
        if (bullet && bullet->isInFlight() && bullet->Collision()->Layer() == sweptLayer)
            swept.push_back(bullet);
    }
    for (const Ref<BulletBase>& bullet : swept) bullet->Despawn(false);
    return true;
}

void GameController::StartBossLooting(Ref<GameMonster> gm, std::int64_t argNormalGold,
                                      std::int64_t argBossGold) {
    Debug::Log("StartBossLooting");
    _bossLootTimer.Start(G::GameSettings().BossLootingTime);
    _waveManager->StartStageRoutine(ItemDropProcedure::ProcessBossDrop(gm, argNormalGold, argBossGold));
}

float GameController::GetMonsterHpMultiplier() const {
    const auto& stage = G::GameContext().StageDesc;
    return (stage ? stage->GetMonsterHpMultiplier() : 1.0f) * _waveManager->GetWaveMonsterHpMultiply();
}

float GameController::GetBulletHpMultiplier() const {
    const auto& stage = G::GameContext().StageDesc;
    const float own = stage ? stage->GetBulletHpMultiplier() : 1.0f;
    const float shootable = _waveManager->GetWaveShootableHpMultiply();
    const float monster = _waveManager->GetWaveMonsterHpMultiply();
    // With own 2, shootable 1.5 and monster 3, Pvp gives 9, Endless 3 and other types 6; without a
    // stage own is 1 and the result 3.
    switch (stage ? stage->Type() : RegionType::None) {
        case RegionType::Pvp: return own * shootable * monster;
        case RegionType::Endless: return own * shootable;
        default: return own * monster;
    }
}

void GameController::SetAutoPlayModeEnabled(bool enable) {
    _autoPlayModeEnabled = enable;
    if (_party) _party->StopMove();
}

void GameController::DespawnObject(std::string_view poolName, Ref<Transform> tf, float delayTime) {
    const RoutineHandle wait = StartRoutine(ProcessDespawnObject(std::string(poolName), tf, delayTime));
    // The routine may be over already when StartRoutine returns; an entry made then would stay, as
    // the removal in ProcessDespawnObject has passed.
    if (wait.IsRunning()) _despawningObjects.Add({tf, std::string(poolName), wait});
}

Routine GameController::ProcessDespawnObject(std::string poolName, Ref<Transform> tf, float delayTime) {
    co_yield WaitFixedSeconds(delayTime);
    // Removed even if the object is gone by now, and before the despawn, so ClearDespawningObject
    // no longer finds this wait.
    _despawningObjects.RemoveOldestOf(tf);
    if (tf) SpawnPoolUtil::Despawn(poolName, *tf);
}

void GameController::ClearDespawningObject() {
    for (const PendingDespawns::Entry& pending : _despawningObjects.TakeAll()) {
        // Stopped first, or the wait would run out later and return an object that may already
        // serve someone else.
        pending.wait.Stop();
        if (pending.tf) SpawnPoolUtil::Despawn(pending.poolName, *pending.tf);
    }
}

} // namespace halvek
