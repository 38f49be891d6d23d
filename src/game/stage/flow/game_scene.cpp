/*
 * Takes the scene from loaded tables to a running stage and keeps its clocks. OnStart waits for
 * the profile, CoProcessReady then builds the controller and loads icons, resources and party, and
 * ReqStartGame launches CoProcessStart, which loads the background and level and begins play. From
 * then on Update watches the time limit, while FixedUpdate counts play time and polls for offline
 * rewards. The ready flag, current stage and limit are static, whereas the phase belongs to the
 * instance.
 */
#include "game/stage/flow/game_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/util/common_util.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/battle/resource_manager.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/g.h"
#include "game/data/settings/game_rule.h"
#include "game/data/settings/halvek_game_settings.h"
#include "game/data/tables/active_skill.h"
#include "game/data/tables/monster.h"
#include "game/data/tables/shooting_skill.h"
#include "game/data/tables/stage.h"
#include "game/data/tables/tank.h"
#include "game/data/tables/user_level.h"
#include "game/stage/feedback/dps.h"
#include "game/stage/feedback/game_core_info_accessor.h"
#include "game/stage/flow/game_control_handler.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr float kTimeUpStopSeconds = 2.0f;
// Any scale below this counts as paused, so a pause need not be exactly zero.
constexpr float kPausedTimeScale = 0.001f;
constexpr int kWreckPhase = 3;

// The tank's id takes the place of {0}: tank 7 when hit uses TankIcon/TankHpIcon_Hit_7.
constexpr std::pair<GameScene::TankHpIconState, const char*> kTankHpIconPaths[] = {
    {GameScene::TankHpIconState::Normal, "TankIcon/TankHpIcon_Normal_{0}"},
    {GameScene::TankHpIconState::Hit, "TankIcon/TankHpIcon_Hit_{0}"},
    {GameScene::TankHpIconState::Death, "TankIcon/TankHpIcon_Death_{0}"},
};

} // namespace

void GameScene::Describe(Fields<GameScene>& fields) {
    HALVEK_FIELDS(fields, CoreRoot, UiRootPanel, MainCover, Background, FireworkEffects, PartyController,
                  MidCamera, GameUiCamera, CoreInfo, Dps, m_offlineManager, StageClearTriggered);
}

void GameScene::OnCreate() {
    StaticMonoBehaviour::OnCreate();
    // The flags are static and would otherwise carry over from an earlier scene.
    s_isInitialized = false;
    _isReadyToStart = false;
    HalvekGameSettings::LoadTable();
}

void GameScene::OnStart() {
    GameRule::Load();
    SpawnGroupDetailDescriptor::LoadTable();
    MonsterMovePatternStyleDesc::LoadTable();
    UserLevel::LoadTable();
    ShootingSkill::LoadTable();
    ActiveSkill::LoadTable();
    Tank::LoadTable();
    // Read now rather than by the first stage's level, whose frame it would hold for several milliseconds.
    Monster::Table();

    // Subscribing before the check covers both orders: a profile that is already loaded is handled
    // at once, a later one through the event.
    UserManager::onLoadComplete.Add({this, &GameScene::OnUserLoaded});
    if (UserManager::isLoadCompleted()) OnUserLoaded();
}

void GameScene::OnDestroy() {
    StaticMonoBehaviour::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &GameScene::OnUserLoaded});
    s_isInitialized = false;
    _isReadyToStart = false;
    s_fStageLimitTime = 0.0;
    // Time scale and tweens are global, so a pause or a running animation would otherwise last
    // beyond this scene.
    Time::SetTimeScale(1.0f);
    Tweens::KillAll();
}

void GameScene::OnUserLoaded() {
    // CoProcessReady creates the controller as its first step, so a repeated load signal does not
    // prepare the battle twice.
    if (!_controller) StartRoutine(CoProcessReady(UserManager::tankID().Value()));
}

Routine GameScene::CoProcessReady(int argTankID) {
    _controller = GameController::Create(CommonUtil::AddChild(object(), "GameController"), MidCamera,
                                         GameUiCamera, Dps);
    _handler = std::make_shared<GameControlHandler>(*this);
    // The handler has to listen before the party is loaded, or it would miss what the controller
    // reports meanwhile.
    _controller->AddListener(*_handler);
    _controller->CheckAndSetResultState();

    co_yield ProcessLoadTankStateIcon(argTankID, true);
    co_yield G::ResourceManager().ProcessBeginGameResourceLoading();
    co_yield _controller->CoLoadParty(PartyController, CoreRoot, argTankID);
    G::ResourceManager().EndGameResourceLoading();

    // Set before the event, so that a listener may call ReqStartGame from within it and be
    // accepted.
    _isReadyToStart = true;
    onReadyToPlay.Call();
}

bool GameScene::ReqStartGame() {
    const Ref<GameScene> scene = instance();
    if (!scene || !_isReadyToStart) return false;
    // The phase leaves Unstarted on the first line of CoProcessStart. Later requests still return
    // true but start nothing.
    if (scene->_phase == Phase::Unstarted)
        scene->StartRoutine(scene->CoProcessStart(UserManager::tankID().Value()));
    return true;
}

Routine GameScene::CoProcessStart(int argTankID) {
    _phase = Phase::Loading;
    const auto offlineReward = m_offlineManager ? m_offlineManager->PollOfflineReward() : nullptr;
    // The absence is settled before InitStage reads the profile's stage, so a stage changed by it
    // is the one that gets loaded.
    UserManager::ProcessOffline(offlineReward);
    InitStage();

    const std::vector<std::string> backgrounds = StageBackgrounds();
    // Parentheses matter here: they make one element holding the id, where braces would make two,
    // 1 and the id.
    const std::vector<int> tankIds(1, argTankID);
    co_yield Background->ProcessLoad(backgrounds, FirstBackground(), tankIds, false);
    onReadyBackground.Call();
    co_yield _controller->CoLoadWave(s_currentStage);
    // If the level did not load, the routine ends here: neither start event is raised, the offline
    // result is not announced, and s_isInitialized stays false.
    if (!StartLoadedStage()) co_return;

    // From here on FixedUpdate polls for offline rewards; until then the poll above is the only
    // one.
    s_isInitialized = true;
    DataHooks::onStartGame.Call();
    onStartGame.Call();
    if (offlineReward) onBackToOnline.Call(offlineReward);
}

void GameScene::SetCurrentStage(std::shared_ptr<const IStage> argStage, MODE argMode) {
    s_eMode = argMode;
    s_currentStage = std::move(argStage);
    // Keeps the battle context in step with the scene; no stage is recorded as id 0.
    G::GameContext().SetStageId(s_currentStage ? s_currentStage->stageTableID() : 0);
}

void GameScene::InitStage() {
    SetCurrentStage(UserManager::currentStageData(), MODE::NORMAL);
}

std::vector<std::string> GameScene::StageBackgrounds() {
    const auto& stage = G::GameContext().StageDesc;
    return stage ? stage->BackgroundImages : std::vector<std::string>();
}

std::string GameScene::FirstBackground() {
    const std::vector<std::string> backgrounds = StageBackgrounds();
    return backgrounds.empty() ? std::string() : backgrounds.front();
}

bool GameScene::StartLoadedStage() {
    if (!_controller->WaveManager().IsLevelLoaded()) {
        _phase = Phase::Halted;
        return false;
    }
    // Set before StartGame, so listeners to onStartStage already find IsPlaying true.
    _phase = Phase::Playing;
    _controller->RestoreResultState();
    StartGame();
    return true;
}

void GameScene::StartGame() {
    if (s_currentStage) SetStageLimitTime(s_currentStage->limitTime());
    // Comes after the limit is set, so listeners see this stage's remaining time, and before the
    // level starts, so that what they reset, such as the damage meters, is empty before the first
    // hit.
    onStartStage.Call();
    _controller->StartLevel(0.0f);
}

void GameScene::SetStageLimitTime(float argLimitTime) {
    // Stored as a moment, not a duration: a limit of 30 set at game time 100 gives 130. Zero or
    // less means no limit.
    s_fStageLimitTime = argLimitTime > 0.0f ? Time::time() + static_cast<double>(argLimitTime) : 0.0;
    UpdateStageLimitTime();
}

void GameScene::UpdateStageLimitTime() {
    // Once the controller has a result the countdown stands still, so a decided battle cannot also
    // run out of time.
    if (!isLimitTime() || !_controller || _controller->ResultState()) return;

    const auto remaining = static_cast<float>(s_fStageLimitTime - Time::time());
    // Rounded up, so 17.4 seconds left shows 18, and 0 appears only when the time is really up.
    s_iStageRemainSeconds.SetValue(std::max(0, CeilToInt(remaining)));
    if (remaining > 0.0f) return;
    // Cleared before stopping, so the next frame finds no limit and does not stop the game again.
    s_fStageLimitTime = 0.0;
    StopGame(kTimeUpStopSeconds, GameResult::Defeat);
}

void GameScene::Update() {
    if (StageClearTriggered && IsPlaying()) _controller->OnStageClear();
    if (Time::timeScale() < kPausedTimeScale) G::GameContext().PauseTime += Time::fixedDeltaTime();
    UpdateStageLimitTime();
}

void GameScene::FixedUpdate() {
    LogicPlayTimeUpdated(Time::fixedDeltaTime());
    if (s_isInitialized && m_offlineManager) ProcessOffline(m_offlineManager->PollOfflineReward());
}

void GameScene::LogicPlayTimeUpdated(float fixedDeltaTime) {
    if (!_isReadyToStart || _isFinished || !_controller->WaveManager().IsPlayingWave()) return;

    GameContext& context = G::GameContext();
    context.PlayTime += fixedDeltaTime;
    const int wave = _controller->WaveManager().CurrentWaveIndex();
    // The list may be absent or shorter than the wave count; time in a wave beyond its end goes
    // into PlayTime alone.
    if (context.WavePlayTimes && wave < std::ssize(*context.WavePlayTimes)) {
        (*context.WavePlayTimes)[wave] += fixedDeltaTime;
    }
}

Routine GameScene::ProcessLoadTankStateIcon(int tankId, bool isCurrentTank) {
    for (const auto& [state, pathFormat] : kTankHpIconPaths) {
        ResourceRequest<int, Sprite> icon(tankId, pathFormat);
        co_yield icon.CoLoad();
        _dicTankHpIconStates[tankId][state] = icon.Result;
    }
    // Icons of another tank are only stored under its id. For the current tank the set is also
    // copied to the one SetTankHpIconState reads, and the display starts at Normal.
    if (!isCurrentTank) co_return;
    _tankHpIconStates = _dicTankHpIconStates[tankId];
    SetTankHpIconState(TankHpIconState::Normal);
}

void GameScene::SetTankHpIconState(TankHpIconState state) {
    if (CoreInfo && CoreInfo->Icon) CoreInfo->Icon->SetSprite(_tankHpIconStates.Get(state));
}

void GameScene::SetTankSkillIcon(int id) {
    if (!CoreInfo || !CoreInfo->SkillIcon) return;
    // Loads within the call, unlike the hit point icons, which a routine loads beforehand.
    CoreInfo->SkillIcon->SetSprite(ResourceRequest<int, Sprite>(id, "TankIcon/TankSkillIcon_{0}").LoadNow());
}

void GameScene::OnCoreHpChanged(int index, int maxHp, int hp) {
    // Changes to a team other than the current one are not shown, and a maximum of zero or less
    // would spoil the division below.
    if (index != PartyController->CurrentTeamIndex() || maxHp <= 0) return;

    const float ratio = static_cast<float>(hp) / static_cast<float>(maxHp);
    Background->OnCoreHpChanged(*this, ratio);
    if (!CoreInfo) return;
    // Only the text is held at zero: with -20 of 100 hit points it shows 0, while the bar and the
    // background receive -0.2.
    if (CoreInfo->HpCount) CoreInfo->HpCount->SetText(std::to_string(std::max(hp, 0)));
    if (CoreInfo->HpBar) CoreInfo->HpBar->SetValue(ratio);
}

void GameScene::PlayTankDefeated() {
    if (!Background) return;
    Background->ShowCoreFalling();
    // Runs on the scene as a routine, so this method returns while the effect is still playing.
    StartRoutine(Background->CoProcessCoreStateChangeEffect(kWreckPhase));
}

} // namespace halvek
