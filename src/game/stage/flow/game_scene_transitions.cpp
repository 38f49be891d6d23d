/*
 * Takes a stage from its end to the start of the next one. An end passes BeginEnd, which moves the
 * phase to Ending, and a finish routine then plays and awaits FinishGame. That records the battle
 * and picks the way on by mode first and result second: the next stage, a fresh start, a dungeon,
 * or a halt until ReqRestartStage. A restart skips the finish routine and FinishGame. The loading
 * routines set the phase to Loading and finish in StartLoadedStage.
 */
#include "game/battle/game_character.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/battle/resource_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/g.h"
#include "game/data/settings/reward_setting.h"
#include "game/data/tables/stage.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/flow/game_scene_extension_finish.h"
#include "game/stage/scenery/background_controller.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

/// Turning back is a short stop; racing ahead, or off to a dungeon, a long one.
constexpr float kShortStopSeconds = 2.0f;
constexpr float kLongStopSeconds = 5.0f;
/// The party stays down while the tank rises.
constexpr float kTankRiseSeconds = 1.0f;

} // namespace

// The gate for ends: the phase changes here, before any finish routine is started. A caller that
// gets false must change nothing.
bool GameScene::BeginEnd() {
    if (!IsPlaying()) return false;
    _phase = Phase::Ending;
    _controller->CheckAndSetResultState();
    return true;
}

void GameScene::WinGame() {
    if (!BeginEnd()) return;
    if (s_eMode == MODE::NORMAL) {
        // Read before ClearStage, so that the rewards and the event belong to the stage just won,
        // even if the profile moves on. A dungeon skips this block and reports through
        // FinishDungeon instead.
        const int stageNo = UserManager::curStageNo().Value();
        const RewardSetting::Stage& rewards = RewardSetting::stage();
        const ResultClear result{stageNo, rewards.goldStage().GetGrowValue(stageNo), rewards.randomRPoint()};
        UserManager::ClearStage(result);
        onClearStage.Call(result);
    }
    StartRoutine(GameSceneExtension_Finish::ProcessWin(*this));
}

void GameScene::DefeatGame() {
    if (!BeginEnd()) return;
    if (s_eMode == MODE::NORMAL) {
        const int stageNo = UserManager::curStageNo().Value();
        UserManager::FailedStage();
        onFailedStage.Call(stageNo);
    }
    StartRoutine(GameSceneExtension_Finish::ProcessDefeat(*this));
}

void GameScene::StopGame(float argDuration, GameResult argResult) {
    if (BeginEnd()) StartRoutine(GameSceneExtension_Finish::ProcessStop(*this, argDuration, argResult));
}

bool GameScene::ReqReturnStage(const ReturnInfo& argReturnInfo) {
    // Playing is checked before the profile is touched, because StopGame silently does nothing
    // outside play; the player would be moved back while the old stage ran on.
    if (!instance() || GameController::CheckResultState(true) || !instance()->IsPlaying()) return false;
    if (!UserManager::ReturnStage(argReturnInfo)) return false;
    onReturnStage.Call(argReturnInfo);
    instance()->StopGame(kShortStopSeconds, GameResult::Return);
    return true;
}

bool GameScene::ReqJumpStage(int argJumpCount) {
    if (!instance() || GameController::CheckResultState(true) || !instance()->IsPlaying()) return false;
    const std::shared_ptr<JumpResult> result = UserManager::JumpStage(argJumpCount);
    // A refused jump ends here, before anything is announced or stopped.
    if (!result) return false;
    onJumpStage.Call(result);
    instance()->StopGame(kLongStopSeconds, GameResult::QuickPlay);
    return true;
}

bool GameScene::ReqEnterDungeon(int argListID, int argBetting) {
    if (!instance() || !DungeonHooks::reqEnterDungeon(argListID, argBetting) || !instance()->IsPlaying())
        return false;
    onEnterDungeon.Call();
    // The mode is still the old one at this point. In normal play, EnterDow is what leads
    // FinishGame to StartDungeonStage, which switches it.
    instance()->StopGame(kLongStopSeconds, GameResult::EnterDow);
    return true;
}

void GameScene::ReqGiveUpDungeon() {
    if (!instance() || !instance()->IsPlaying()) return;
    onGiveupDungeon.Call();
    // In dungeon mode FinishGame tests the mode before the result, so this Return records the
    // dungeon and goes back to a stage, and does not halt the scene.
    instance()->StopGame(kShortStopSeconds, GameResult::Return);
}

void GameScene::ReqRestartStage(CharacterElement argElement) {
    const Ref<GameScene> scene = instance();
    // Halted is how FinishGame leaves the scene after a Return, with that end already begun, so
    // BeginEnd is not asked again. While another end or a loading is under way, the request is
    // dropped.
    if (scene && (scene->_phase == Phase::Halted || scene->BeginEnd())) scene->RestartStage(argElement);
}

bool GameScene::ProcessOffline(const std::shared_ptr<const OfflineResult>& argOfflineReward) {
    if (!UserManager::ProcessOffline(argOfflineReward)) return false;
    // Announced first: the stop lifts the pause of the popup that this opens, which would hold the stop up.
    onBackToOnline.Call(argOfflineReward);
    // Outside play this does nothing, yet the method still returns true: the reward was accepted,
    // and the check in CoLoadLevel catches a change of stage during a loading.
    StopGame(0.0f, GameResult::QuickPlay);
    return true;
}

Routine GameScene::FinishGame(GameResult result) {
    RecordBattle(result);
    co_yield NextFrame;

    if (s_eMode == MODE::DUNGEON) {
        FinishDungeon();
    } else if (result == GameResult::Return) {
        // No loading starts here; the scene rests until ReqRestartStage.
        _phase = Phase::Halted;
        onReturnStageFinished.Call();
    } else if (result == GameResult::Defeat) {
        BackStage();
    } else if (result == GameResult::EnterDow) {
        StartDungeonStage();
    } else {
        NextStage();
    }
}

void GameScene::RecordBattle(GameResult result) {
    _isFinished = true;
    const WaveManager& waves = _controller->WaveManager();
    GameContext& context = G::GameContext();
    context.Result = result;
    context.WaveProgress = static_cast<std::uint8_t>(waves.CurrentWaveIndex());
    // Other stage types leave Distance at its former value.
    if (context.StageDesc && context.StageDesc->Type() == RegionType::Endless) {
        context.Distance = RoundToInt(waves.EndlessWaveDistance());
    }

    // Emptied first, or the entries of earlier battles would pile up in front of these.
    context.GameStatisticsDatas.clear();
    for (const Ref<GameCharacter>& character : PartyController->GetAllPlayedCharacters()) {
        context.GameStatisticsDatas.push_back(
            {ToInt(character->ValidDamageCount), ToInt(character->SkillDamageCount)});
    }
}

void GameScene::NextStage() {
    InitStage();
    StartRoutine(CoNextStage());
}

void GameScene::BackStage() {
    InitStage();
    StartRoutine(CoBackStage());
}

void GameScene::RestartStage(CharacterElement element) {
    UserManager::SetStageElement(element);
    InitStage();
    StartRoutine(CoRestartStage());
}

void GameScene::StartDungeonStage() {
    // Replaces InitStage here. CoLoadLevel calls InitStage in normal mode alone, so the dungeon
    // set here survives the loading.
    SetCurrentStage(DungeonHooks::dungeonData(), MODE::DUNGEON);
    StartRoutine(CoBackStage());
}

void GameScene::FinishDungeon() {
    // Held in a local because C++ fixes no order for evaluating arguments; this way the bet is
    // read before recordDungeon runs.
    const int betting = DungeonHooks::betting();
    onFinishDungeon.Call(DungeonHooks::recordDungeon(), betting);
    BackStage();
}

Routine GameScene::CoNextStage() {
    _phase = Phase::Loading;
    co_yield CoChangeBackground(false);
    co_yield CoLoadLevel();
    // The tank carries on from the last stage, so it is healed and not revived, and the effect
    // shows only if HealCompletely reports true.
    if (_controller->Core()->HealCompletely()) Background->ShowCoreRestore();
    StartLoadedStage();
}

Routine GameScene::CoBackStage() {
    return CoStartAfresh(true);
}

Routine GameScene::CoRestartStage() {
    return CoStartAfresh(false);
}

// Used after a defeat, a dungeon or a restart. Old waves are cleared before the background
// changes, and the tank is revived before the party, whose animations are reset one second later.
Routine GameScene::CoStartAfresh(bool showRestore) {
    _phase = Phase::Loading;
    _controller->WaveManager().Clear(true);
    co_yield CoChangeBackground(true);

    _controller->Core()->Revive();
    if (showRestore) Background->ShowCoreRestore();
    co_yield WaitSeconds(kTankRiseSeconds);
    // Qualified with the namespace because the scene's own PartyController member hides the class
    // name here.
    for (const Ref<GameCharacter>& character : halvek::PartyController::playCharacters()) {
        if (character) character->ResetAnimation();
    }

    co_yield CoLoadLevel();
    StartLoadedStage();
}

Routine GameScene::CoChangeBackground(bool playEffect) {
    co_yield Background->CoProcessChangeBackground(FirstBackground(), playEffect, false);
    onReadyBackground.Call();
}

Routine GameScene::CoLoadLevel() {
    co_yield G::ResourceManager().ProcessBeginGameResourceLoading();
    // An offline reward or a restored backup may have moved the player on since the stage was chosen.
    do {
        // Loading takes time, so the stage is compared again afterwards. If the profile moves from
        // stage 12 to 15 meanwhile, 12 is loaded, the check fails, and a second pass loads 15. A
        // dungeon passes once. Both passes lie between one begin and one end of resource loading.
        if (s_eMode == MODE::NORMAL) InitStage();
        co_yield _controller->CoLoadWave(s_currentStage);
    } while (s_eMode == MODE::NORMAL && s_currentStage != UserManager::currentStageData());
    G::ResourceManager().EndGameResourceLoading();
}

} // namespace halvek
