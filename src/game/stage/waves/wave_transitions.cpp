#include "engine/core/errors.h"
#include "foundation/util/debug.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/spawn_pool_util.h"
#include "framework/fx/tween_utility.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_character.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/battle/resource_manager.h"
#include "game/battle/skill_base.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/g.h"
#include "game/data/settings/reward_setting.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/stage.h"
#include "game/monster/game_monster.h"
#include "game/stage/waves/spawn_extension.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr float kScrollTweenDuration = 0.5f;
/// Listeners are told of a scroll-in that lasts this much longer than the wait for it.
constexpr float kScrollInTail = 1.3f;
constexpr float kSmallestNormalizeTime = 0.000001f;

void SweepEnemyBullets(const WaveManager& waves, float nearerThan) {
    for (const Ref<BulletBase>& bullet : CopyOf(waves.GetSpawnedBullets())) {
        if (!bullet || !bullet->Collision() || bullet->Collision()->Layer() != CollisionLayer::Enemy)
            continue;
        if (bullet->transform().position().z < nearerThan) bullet->Despawn(false);
    }
}

} // namespace

RoutineHandle WaveManager::StartStageRoutine(Routine routine) {
    const RoutineHandle started = _controller.StartRoutine(std::move(routine));
    std::erase_if(_stageRoutines, [](const RoutineHandle& known) { return !known.IsRunning(); });
    _stageRoutines.push_back(started);
    return started;
}

Routine WaveManager::ProcessLoad(std::shared_ptr<const IStage> argStage) {
    _levelAnalyzer.reset();
    _levelDescriptor.reset();
    if (!argStage) {
        Errors::Report("There is no stage to load");
        co_return;
    }

    const std::string where = Format("Loading the level of stage row {0}", argStage->stageTableID());
    if (!Errors::Guard(where, [&] { LoadLevel(*argStage); })) co_return;

    co_yield SpawnExtension::ProcessLoadSpawnPool(_controller, *_levelAnalyzer);
    _controller.OnWaveCountUpdate(CurrentWaveIndex() + 1, TotalWaveCount());
    InitStage();
}

void WaveManager::LoadLevel(const IStage& stage) {
    m_stageDesc = Stage::GetData(stage.stageTableID());
    if (!m_stageDesc) throw LevelError("there is no such row");

    const auto level = ResourceManager::LoadGameDataStage<LevelDescriptor>(m_stageDesc->WavePath);
    if (!level) {
        Debug::LogError("Level 파일을 읽는데 실패했습니다.");
        throw LevelError(Format("the level file {0} cannot be read", m_stageDesc->WavePath));
    }
    if (IsStageType(RegionType::Horde)) {
        level->GenerateHordeWave(G::GameContext().DailyElementIndex, G::GameContext().DailyElementSubIndex);
    }
    if (IsStageType(RegionType::Endless)) level->GenerateEndlessWave();

    _levelAnalyzer = std::make_unique<LevelAnalyzer>(*level, &stage);
    _levelDescriptor = level;
    NormalizeTime(G::GameSettings().WaveSkipInterval);
    _monsterRemainCountPerWave.clear();
    for (const WaveSpawn& wave : _levelAnalyzer->WaveSpawns)
        _monsterRemainCountPerWave.emplace_back(wave.MonsterCount);
}

void WaveManager::InitStage() {
    const int stageNo = UserManager::curStageNo().Value();
    m_lDropGoldPerMonster =
        RewardSetting::Stage::GetDropGoldPerMonster(stageNo, _levelAnalyzer->TotalMonsterCount);
    m_lDropGoldBoss = RewardSetting::Stage::GetDropGoldBoss(stageNo);
}

void WaveManager::Clear(bool argStopWave) {
    for (const RoutineHandle& routine : std::exchange(_stageRoutines, {})) routine.Stop();
    if (IsSkipWave) SetSkipping(false);
    m_bNextWave = true;
    ClearSpawn();

    _currentWaveIndex = 0;
    _waveTime = 0.0f;
    _scrollTween.Kill();
    ScrollScale = 0.0f;
    NormalizeTime(G::GameSettings().WaveSkipInterval);
    HideScrollEffect();
    _monsterIdToGroupIndex.clear();
    _monsterRemainCountPerWave.clear();

    // Monsters leave without a show while a skip seems to run.
    m_bStopWave = argStopWave;
    IsSkipWave = true;
    for (const Ref<GameMonster>& monster : CopyOf(GetSpawnedMonsters())) {
        if (monster) SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, monster->transform());
    }
    m_bStopWave = false;
    IsSkipWave = false;

    SweepEnemyBullets(*this, std::numeric_limits<float>::infinity());
    _waveSpawnedMonsters.Clear();
    _spawnedBullets.Clear();
    _evasionInstances.Clear();
    _nextInstanceId = 0;
}

void WaveManager::ClearSpawn() {
    _waveSpawnQueue.clear();
    _waveSpawnDelayQueue.clear();
    _meteorSpawnDelayQueue.clear();
    _isPlayingWave = false;
}

Routine WaveManager::ProcessStartLevel(float initialScrollDuration) {
    if (CurrentWave()) co_yield StartStageRoutine(ProcessOpeningScroll(initialScrollDuration));
}

Routine WaveManager::ProcessOpeningScroll(float duration) {
    ActivateWaveStartFeatures(duration + CurrentWave()->StartScrollDuration);
    SetScrollScale(_levelDescriptor->StartScrollScale);
    ShowScrollEffect();
    if (IsStageType(RegionType::Endless)) _controller.OnEndlessNoticeUpdate(0, 0);

    co_yield WaitFixedSeconds(duration);
    StartStageRoutine(ProcessStartWave(true, false));
}

void WaveManager::ActivateWaveStartFeatures(float scrollDuration) {
    CoolDownReductionOnWaveStart(scrollDuration);
    if (const Ref<GameCore> core = _controller.Core()) core->ProcessTankSkillOnWaveStart();
}

void WaveManager::CoolDownReductionOnWaveStart(float duration) {
    for (const Ref<GameCharacter>& character : PartyController::playCharacters()) {
        if (!character || !character->ActiveSkill()) continue;
        character->ActiveSkill()->SetCoolDownReduce(duration,
                                                    G::GameSettings().SkillCoolDownReductionOnWaveStart);
    }
}

Routine WaveManager::ProcessStartWave(bool isActivateFeature, bool argSkipRush) {
    if (!CurrentWave()) co_return;
    const WaveDescriptor& wave = *CurrentWave();
    onWaveStarted.Call(*this);
    if (isActivateFeature && CurrentWaveIndex() > 0) ActivateWaveStartFeatures(wave.StartScrollDuration);

    const bool isBrief = argSkipRush || IsSkipWave;
    const float scrollIn = isBrief ? G::GameSettings().WaveSkipScrollDuration : wave.StartScrollDuration;
    if (!isBrief) SetScrollScale(wave.StartScrollScale);
    _controller.OnWaveStart(CurrentWaveIndex() + 1, wave.BackgroundImage, wave.Element, TotalWaveCount(),
                            scrollIn + kScrollInTail, isBrief);
    if (!isBrief && ScrollScale < wave.StartScrollScale) ShowScrollEffect();

    co_yield WaitFixedSeconds(scrollIn);
    // A stop that came meanwhile has its own scroll, and no use for a wave.
    if (_controller.ResultState()) co_return;
    if (!isBrief) HideScrollEffect();
    FillWave();
}

void WaveManager::FillWave() {
    m_bNextWave = false;
    s_fWaveRemainTime = 0.0f;
    s_iWaveRemainTime.SetValue(-1);
    _waveTime = 0.0f;

    _waveSpawnQueue.clear();
    for (const WaveSpawnGroup& group : currentWaveSpawn()->SpawnGroups) {
        _waveSpawnQueue.insert(_waveSpawnQueue.end(), group.Spawns.begin(), group.Spawns.end());
    }
    std::ranges::stable_sort(_waveSpawnQueue, std::greater(), &WaveSpawnUnit::SpawnTime);

    const int index = CurrentWaveIndex();
    _controller.OnWaveCountUpdate(index + 1, TotalWaveCount());
    onRemainMonsterOnWave.Call(_monsterRemainCountPerWave.at(index));
    if (!IsSkipWave) SetScrollScale(CurrentWave()->ScrollScale);
    _isPlayingWave = true;
    SoundManager::ReqPlayEffectGroup(index == 0     ? "WaveFirstAlarm"
                                     : IsLastWave() ? "WaveFinalAlarm"
                                                    : "WaveSecondAlarm");
}

Routine WaveManager::ProcessNextWave(float argDelay, bool isActivateFeature, bool argSkipRush) {
    if (std::exchange(m_bNextWave, true)) co_return;
    ClearSpawn();

    const bool isEndless = IsStageType(RegionType::Endless);
    if (isEndless && !IsLastWave() && (IsBossWave() || IsSkipWave)) StartStageRoutine(ProcessClearBullet());

    _currentWaveIndex = CurrentWaveIndex() + 1;
    if (!CurrentWave()) {
        _controller.OnStageClear();
        co_return;
    }
    if (isEndless && !IsSkipWave) _controller.OnEndlessNoticeUpdate(0, 0);

    if (argDelay > 0.0f) co_yield WaitFixedSeconds(argDelay);
    if (_controller.ResultState()) co_return;
    _controller.OnWaveChanged(IsSkipWave);
    if (!IsSkipWave) StartStageRoutine(ProcessStartWave(isActivateFeature, argSkipRush));
}

Routine WaveManager::ProcessClearBullet() {
    const GameSettings& settings = G::GameSettings();
    const auto sweeps = static_cast<float>(settings.EndlessBulletClearDistances.size());
    for (const float distance : settings.EndlessBulletClearDistances) {
        SweepEnemyBullets(*this, distance);
        co_yield WaitFixedSeconds(settings.EndlessBulletClearDuration / sweeps);
    }
}

void WaveManager::SkipWave(int skipCount) {
    if (_controller.ResultState()) return;
    if (IsSkipWave) {
        _currentSkipCount = std::max(_currentSkipCount, skipCount);
    } else {
        StartStageRoutine(ProcessSkipWave(skipCount));
    }
}

Routine WaveManager::ProcessSkipWave(int skipCount) {
    while (!_isPlayingWave) co_yield NextFixedStep;
    if (IsSkipWave) co_return;

    SetSkipping(true);
    _currentSkipCount = skipCount;
    ProcessScrollBossClear(G::GameSettings().WaveSkipScrollScale);

    for (bool isFirst = true; _currentSkipCount > 0 && !_controller.ResultState(); isFirst = false) {
        --_currentSkipCount;
        CompressWaveTime();
        while (!_waveSpawnQueue.empty() || !_waveSpawnDelayQueue.empty()) co_yield NextFixedStep;
        DespawnAllMonsters();
        while (!IsWaveEnd()) co_yield NextFixedStep;

        if (IsStageType(RegionType::Endless) && _currentSkipCount == 0) {
            int distance = 0;
            for (int i = 0; i <= CurrentWaveIndex(); ++i) distance += _levelDescriptor->Waves[i].Distance;
            _controller.OnEndlessNoticeUpdate(0, distance);
        }
        co_yield ProcessNextWave(G::GameSettings().MonsterDeathTime, isFirst, false);
        if (!_controller.ResultState()) co_yield ProcessStartWave(isFirst, false);
    }

    SetSkipping(false);
    // Past the last wave the scroll belongs to the victory.
    if (!CurrentWave()) co_return;
    HideScrollEffect();
    SetScrollScale(CurrentWave()->ScrollScale);
}

void WaveManager::SetSkipping(bool skipping) {
    IsSkipWave = skipping;
    NormalizeTime(G::GameSettings().WaveSkipInterval);
    if (const Ref<GameCore> core = _controller.Core()) {
        core->GetCondition(CoreCondition::Invincible).SetForceActive(skipping);
    }
}

void WaveManager::CompressWaveTime() {
    float queued = 0.0f;
    for (const WaveSpawnUnit& unit : _waveSpawnQueue) queued = std::max(queued, unit.DueTime());
    float written = 0.0f;
    for (const auto& entry : *CurrentWave()->Spawns)
        written = std::max(written, entry->SpawnTime + entry->SpawnDelay);

    const float interval = std::max(G::GameSettings().WaveSkipInterval, Time::fixedDeltaTime());
    NormalizeTime(std::max(interval, queued + written) / interval);
}

void WaveManager::NormalizeTime(float factor) {
    _normalizeTime = factor;
    InverseNormalizeTime =
        std::abs(factor) < kSmallestNormalizeTime ? std::numeric_limits<float>::max() : 1.0f / factor;
}

void WaveManager::SetScrollScale(float scale) {
    _scrollTween.Kill();
    _scrollTween = TweenUtility::TweenTo(
        Property(*this, ScrollScale), scale, kScrollTweenDuration,
        {.ease = scale > ScrollScale ? EaseType::InQuad : EaseType::OutQuad,
         .onUpdate = {this, [this] { _controller.OnBackgroundScrollScaleChanged(ScrollScale); }}});
}

void WaveManager::ProcessScrollBossClear(float scrollScale) {
    SetScrollScale(scrollScale == 0.0f ? G::GameSettings().WaveSkipScrollScale : scrollScale);
    ShowScrollEffect();
}

void WaveManager::ShowScrollEffect() {
    if (_scrollEffect) return;
    _scrollEffect = ParticleUtil::Spawn(ParticleCategory::Default, "BackGround_VanishingLine", Vector3(0.0f),
                                        Quaternion(), RenderLayer::Near, false);
}

void WaveManager::HideScrollEffect() {
    ParticleUtil::Despawn(std::exchange(_scrollEffect, nullptr));
}

} // namespace halvek
