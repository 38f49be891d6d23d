#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/events/event_ex.h"
#include "foundation/values/observable_type.h"
#include "framework/core/static_mono_behaviour.h"
#include "game/data/types/character_element.h"
#include "game/data/types/stage_results.h"
#include "game/stage/flow/game_result.h"
#include "game/stage/stage_hooks.h"

namespace halvek {

class BackgroundController;
class Camera;
class Dps;
class GameControlHandler;
class GameController;
class GameCoreInfoAccessor;
class Image;
class ParticleSystem;
class PartyController;
struct Sprite;

/// The play scene's director: prepares the battle once the profile is loaded, starts it when asked, and leads
/// from the end of each stage to the next. Screens and meta features follow it through its events and steer
/// it through its requests. Of several ends that come together, the first wins.
/// game_scene.cpp holds the start and the clock, game_scene_transitions.cpp the ends and requests.
class GameScene : public StaticMonoBehaviour<GameScene> {
public:
    enum class MODE { NORMAL, DUNGEON };
    enum class TankHpIconState { Normal, Hit, Death };

    static inline EventEx::Type<> onReadyToPlay;
    /// Once, when the first battle has started.
    static inline EventEx::Type<> onStartGame;
    static inline EventEx::Type<> onStartStage;
    /// These two are not raised in a dungeon. A failure carries the number of the stage that was lost.
    static inline EventEx::Type<const ResultClear&> onClearStage;
    static inline EventEx::Type<int> onFailedStage;
    static inline EventEx::Type<const ReturnInfo&> onReturnStage;
    /// No battle runs from here until `ReqRestartStage`.
    static inline EventEx::Type<> onReturnStageFinished;
    static inline EventEx::Type<std::shared_ptr<const OfflineResult>> onBackToOnline;
    static inline EventEx::Type<std::shared_ptr<JumpResult>> onJumpStage;
    /// The coming stage's background is in place, and its level not yet loaded.
    static inline EventEx::Type<> onReadyBackground;
    static inline EventEx::Type<> onEnterDungeon;
    /// The rewards and the stake.
    static inline EventEx::Type<const std::vector<CurrencyAmount>&, int> onFinishDungeon;
    static inline EventEx::Type<> onGiveupDungeon;

    static void Describe(Fields<GameScene>& fields);

    static bool isReadyToStart() { return _isReadyToStart; }
    /// Whether the first battle has started.
    static bool isInitialized() { return s_isInitialized; }
    static MODE currentMode() { return s_eMode; }
    static const std::shared_ptr<const IStage>& currentStage() { return s_currentStage; }
    static bool isLimitTime() { return s_fStageLimitTime > 0.0; }
    static ObInt& stageRemainSeconds() { return s_iStageRemainSeconds; }

    /// False until the scene is ready. Asking again changes nothing.
    static bool ReqStartGame();
    /// A request that is refused changes nothing. All are refused while a stage is ending.
    static bool ReqReturnStage(const ReturnInfo& argReturnInfo);
    static bool ReqJumpStage(int argJumpCount);
    static bool ReqEnterDungeon(int argListID, int argBetting);
    static void ReqGiveUpDungeon();
    static void ReqRestartStage(CharacterElement argElement);

    static void SetCurrentStage(std::shared_ptr<const IStage> argStage, MODE argMode);
    /// Makes the profile's stage the current one.
    static void InitStage();

    /// Empty until the profile is loaded.
    Ref<GameController> Controller() const { return _controller; }
    /// From a stage's start until its end begins.
    bool IsPlaying() const { return _phase == Phase::Playing; }

    void WinGame();
    void DefeatGame();
    void StopGame(float argDuration, GameResult argResult);
    /// Applies the reward, and stops the battle unless it is ending anyway.
    bool ProcessOffline(const std::shared_ptr<const OfflineResult>& argOfflineReward);
    /// The last step of every end sequence: records the battle and starts what follows it.
    Routine FinishGame(GameResult result);

    void OnCoreHpChanged(int index, int maxHp, int hp);
    void SetTankHpIconState(TankHpIconState state);
    void SetTankSkillIcon(int id);
    void PlayTankDefeated();

    Ref<Transform> CoreRoot;
    Ref<Transform> UiRootPanel;
    Ref<Image> MainCover;
    Ref<BackgroundController> Background;
    std::vector<Ref<ParticleSystem>> FireworkEffects;
    Ref<halvek::PartyController> PartyController;
    Ref<Camera> MidCamera;
    Ref<Camera> GameUiCamera;
    Ref<GameCoreInfoAccessor> CoreInfo;
    Ref<halvek::Dps> Dps;
    Ref<IOfflineTracker> m_offlineManager;
    /// For testing: clears every stage at once.
    bool StageClearTriggered = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// `Halted` follows a return, or a level that could not be loaded.
    enum class Phase { Unstarted, Loading, Playing, Ending, Halted };
    using TankIcons = OrderedMap<TankHpIconState, std::shared_ptr<Sprite>>;

    void Update() override;
    void FixedUpdate() override;

    void OnUserLoaded();
    Routine CoProcessReady(int argTankID);
    Routine CoProcessStart(int argTankID);
    Routine ProcessLoadTankStateIcon(int tankId, bool isCurrentTank);
    static std::vector<std::string> StageBackgrounds();
    static std::string FirstBackground();
    /// Returns false, and halts, when the level is not loaded.
    bool StartLoadedStage();
    void StartGame();
    void SetStageLimitTime(float argLimitTime);
    void UpdateStageLimitTime();
    void LogicPlayTimeUpdated(float fixedDeltaTime);

    /// Returns false when the stage is not running, and so cannot end.
    bool BeginEnd();
    void RecordBattle(GameResult result);
    void NextStage();
    void BackStage();
    void RestartStage(CharacterElement element);
    void StartDungeonStage();
    void FinishDungeon();
    Routine CoNextStage();
    Routine CoBackStage();
    Routine CoRestartStage();
    Routine CoStartAfresh(bool showRestore);
    Routine CoChangeBackground(bool playEffect);
    Routine CoLoadLevel();

    static inline bool _isReadyToStart = false;
    static inline bool s_isInitialized = false;
    static inline MODE s_eMode = MODE::NORMAL;
    static inline std::shared_ptr<const IStage> s_currentStage;
    /// The game time at which the limit runs out; 0 for none.
    static inline double s_fStageLimitTime = 0.0;
    static inline ObInt s_iStageRemainSeconds;

    Ref<GameController> _controller;
    std::shared_ptr<GameControlHandler> _handler;
    Phase _phase = Phase::Unstarted;
    TankIcons _tankHpIconStates;
    OrderedMap<int, TankIcons> _dicTankHpIconStates;
    /// Set by the first finish, and never cleared.
    bool _isFinished = false;
};

} // namespace halvek
