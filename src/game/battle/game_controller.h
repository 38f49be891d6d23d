#pragma once

#include "foundation/events/event_ex.h"
#include "framework/core/static_mono_behaviour.h"
#include "game/battle/collision_layer.h"
#include "game/battle/game_notifier.h"
#include "game/battle/pending_despawns.h"

namespace halvek {

class Camera;
class Dps;
class GameCore;
class IStage;
class PartyController;
class WaveManager;

/// The one controller of the battle, through which its objects reach each other. It owns the collision worlds
/// and the wave manager, and records whether the stage has its result; the scene decides what follows.
class GameController : public StaticMonoBehaviour<GameController>, public GameNotifier {
public:
    /// A request was refused because the battle is between stages.
    static inline EventEx::Type<> onCheckResultState;

    static Ref<GameController> Create(Ref<Object> go, Ref<Camera> mainCamera, Ref<Camera> uiCamera,
                                      Ref<halvek::Dps> dps);
    /// `ResultState`, or false without a controller.
    static bool CheckResultState(bool argCallEvent);

    GameController();
    ~GameController() override;

    Routine CoLoadParty(Ref<PartyController> argPartyCtrl, Ref<Transform> coreRoot, int argTankID);
    Routine CoLoadWave(std::shared_ptr<const IStage> argStage);
    Routine CoProcessStart(Ref<PartyController> argPartyCtrl, Ref<Transform> coreRoot, int argTankID,
                           std::shared_ptr<const IStage> argStage);
    void StartLevel(float initialScrollDuration);

    Ref<PartyController> Party() const { return _party; }
    Ref<GameCore> Core() const { return _core; }
    void SetCore(Ref<GameCore> core) { _core = core; }
    halvek::WaveManager& WaveManager() const { return *_waveManager; }
    Ref<halvek::Dps> Dps() const { return _dps; }
    Ref<Camera> MainCamera() const { return _mainCamera; }
    Ref<Camera> GameUiCamera() const { return _gameUiCamera; }

    /// True while no stage runs: nobody attacks, and nothing takes damage.
    bool ResultState() const { return _resultState; }
    void CheckAndSetResultState() { _resultState = true; }
    void RestoreResultState() { _resultState = false; }

    /// Each ends the stage, sweeps one side's bullets away and tells the listeners. A stage has one result,
    /// so they do nothing while `ResultState` is set.
    void OnCoreDestroyed();
    void OnStageClear();

    void StartBossLooting(Ref<GameMonster> gm, std::int64_t argNormalGold, std::int64_t argBossGold);
    bool IsBossLooting() const { return _bossLootTimer.Active(); }

    float GetMonsterHpMultiplier() const;
    float GetBulletHpMultiplier() const;
    /// Pairs of a depth and the speed factor from there on, nearest first.
    const std::vector<Vector2>& MonsterDistanceMoveSpeedMultiplier() const { return _distanceMoveSpeeds; }

    bool AutoPlayModeEnabled() const { return _autoPlayModeEnabled; }
    void SetAutoPlayModeEnabled(bool enable);

    /// Returns a pooled object after `delayTime` seconds of fixed-step time.
    void DespawnObject(std::string_view poolName, Ref<Transform> tf, float delayTime);
    /// Returns all of those at once.
    void ClearDespawningObject();

    ActiveTimer SkipWaveDropCoolTime{TimerUpdateType::FixedUpdate};

protected:
    void OnDestroy() override;

private:
    void FixedUpdate() override;

    void Init();
    static void InitCamera();
    void InitWave();
    void InitData();
    bool EndStage(CollisionLayer sweptLayer);
    Routine ProcessDespawnObject(std::string poolName, Ref<Transform> tf, float delayTime);

    Ref<PartyController> _party;
    Ref<GameCore> _core;
    std::unique_ptr<halvek::WaveManager> _waveManager;
    Ref<halvek::Dps> _dps;
    std::vector<Vector2> _distanceMoveSpeeds;
    Ref<Camera> _mainCamera;
    Ref<Camera> _gameUiCamera;
    bool _resultState = false;
    bool _autoPlayModeEnabled = false;
    PendingDespawns _despawningObjects;
    /// In single precision a sum of steps would stand still after six days.
    EncDouble _playTime;
    ActiveTimer _bossLootTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
