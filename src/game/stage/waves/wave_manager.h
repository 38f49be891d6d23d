#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/active_timer.h"
#include "foundation/values/observable_type.h"
#include "game/stage/level/level_analyzer.h"
#include "game/stage/waves/instance_registry.h"

#include <unordered_map>

namespace halvek {

class BulletBase;
class GameController;
class GameMonster;
class ParticleSystem;
class Transform;
enum class RegionType;
struct EvasionInstance;
struct Stage;

/// Runs the waves of one stage: releases their spawn units on time, knows every monster, bullet and evasion
/// area on the field, and moves on when a wave is over. The battle controller owns and steps it.
/// wave_manager.cpp holds the step and the registries, wave_transitions.cpp the routines.
class WaveManager : public Tracked {
public:
    static constexpr float MONSTER_GOLD_DROP_RATE = 0.3f;

    static inline EventEx::Type<WaveManager&> onWaveStarted;
    /// The boss, and whether this is the last wave.
    static inline EventEx::Type<Ref<GameMonster>, bool> onBossSpawned;
    static inline EventEx::Type<int> onRemainMonsterOnWave;
    /// The countdown to the next wave. The whole seconds are -1 in a wave that has none.
    static inline float s_fWaveRemainTime = 0.0f;
    static inline ObInt s_iWaveRemainTime;

    explicit WaveManager(GameController& controller) : _controller(controller) {}

    void FixedUpdate();

    // What is on the field. The lists are live and in order of id: walk a `CopyOf` when anything may spawn
    // or despawn meanwhile.

    /// Ids start again at 0 with each stage, and are shared by all three registries.
    std::int64_t NextInstanceId() { return _nextInstanceId++; }

    void OnMonsterSpawned(GameMonster& monster);
    /// A monster that is not registered, as at its second report, is ignored.
    void OnMonsterDespawned(GameMonster& monster, bool isDropItem);
    Ref<GameMonster> GetMonster(std::int64_t instanceId) const {
        return _waveSpawnedMonsters.Get(instanceId);
    }
    const std::vector<Ref<GameMonster>>& GetSpawnedMonsters() const { return _waveSpawnedMonsters.Values(); }
    void DespawnAllMonsters(const std::vector<Ref<GameMonster>>& excepts = {});

    void OnBulletSpawned(BulletBase& bullet);
    void OnBulletDespawned(BulletBase& bullet);
    const std::vector<Ref<BulletBase>>& GetSpawnedBullets() const { return _spawnedBullets.Values(); }

    using Evasion = std::shared_ptr<EvasionInstance>;
    void AddOrUpdateEvasionInstance(std::int64_t id, Evasion instance);
    void RemoveEvasionInstance(std::int64_t id) { _evasionInstances.Remove(id); }
    Evasion GetEvasionInstance(std::int64_t id) const { return _evasionInstances.Get(id); }
    const std::vector<Evasion>& GetEvasionInstances() const { return _evasionInstances.Values(); }

    // The current wave.

    /// False after a load that failed.
    bool IsLevelLoaded() const { return _levelAnalyzer != nullptr; }
    int TotalWaveCount() const;
    /// The wave count once the last wave is over.
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    /// Null before loading and after the last wave.
    const WaveSpawn* currentWaveSpawn() const;
    bool IsPlayingWave() const { return _isPlayingWave; }
    bool IsBossWave() const;
    bool IsWaveEnd() const;
    float GetWaveMonsterHpMultiply() const;
    float GetWaveShootableHpMultiply() const;
    float GetWaveCoreDamageMultiply() const;
    float GetWaveMonsterGrowPowerCount() const;
    /// How far the boss's wounds have carried an endless wave.
    float EndlessWaveDistance() const;

    // Transitions.

    /// A level that is missing or unusable is reported, and leaves none loaded.
    Routine ProcessLoad(std::shared_ptr<const IStage> argStage);
    /// Ends the stage's routines and empties the field, without deaths, loot or a next wave.
    void Clear(bool argStopWave);
    void ClearSpawn();
    Routine ProcessStartLevel(float initialScrollDuration);
    Routine ProcessStartWave(bool isActivateFeature, bool argSkipRush);
    Routine ProcessNextWave(float argDelay, bool isActivateFeature, bool argSkipRush);
    Routine ProcessClearBullet();
    void SkipWave(int skipCount);
    void CoolDownReductionOnWaveStart(float duration);

    /// Starts a routine on the controller that the next `Clear` ends.
    RoutineHandle StartStageRoutine(Routine routine);

    /// How much faster the wave clock runs while skipping; its inverse is kept beside it.
    void NormalizeTime(float factor);

    void SetScrollScale(float scale);
    /// Races on with speed lines; 0 stands for the speed of a wave skip.
    void ProcessScrollBossClear(float scrollScale);

    float ScrollScale = 0.0f;
    /// Freezes the fixed step; routines go on.
    bool PauseSpawn = false;
    bool IsSkipWave = false;
    float InverseNormalizeTime = 0.0f;

private:
    using SpawnQueue = std::vector<WaveSpawnUnit>;

    const WaveDescriptor* CurrentWave() const;
    bool IsStageType(RegionType type) const;
    bool IsLastWave() const { return CurrentWaveIndex() + 1 == TotalWaveCount(); }
    float WaveClock() const { return IsSkipWave ? _waveTime * _normalizeTime : _waveTime; }

    /// Returns whether it has run out.
    bool UpdateCountdown();
    void UpdateSpawnQueue();
    void UpdateSpawnDelayQueue();
    void UpdateEndless();
    void UpdateMeteorSpawn();
    void UpdateMeteorSpawnDelayQueue();
    bool MayEndWave() const;
    void CountDown(GameMonster& monster, bool isDropItem);
    void EndWaveWith(GameMonster& lastMonster);
    void ProcessDropGold(Ref<Transform> transform, bool isBoss);

    void LoadLevel(const IStage& stage);
    void InitStage();
    Routine ProcessOpeningScroll(float duration);
    void ActivateWaveStartFeatures(float scrollDuration);
    void FillWave();
    Routine ProcessSkipWave(int skipCount);
    void CompressWaveTime();
    void SetSkipping(bool skipping);
    void ShowScrollEffect();
    void HideScrollEffect();

    GameController& _controller;
    std::shared_ptr<LevelDescriptor> _levelDescriptor;
    std::unique_ptr<LevelAnalyzer> _levelAnalyzer;
    std::shared_ptr<Stage> m_stageDesc;
    std::vector<RoutineHandle> _stageRoutines;

    EncInt _currentWaveIndex;
    float _waveTime = 0.0f;
    /// How much faster than `_waveTime` units fall due during a skip.
    float _normalizeTime = 0.0f;
    int _currentSkipCount = 0;
    int _prevDistance = 0;
    /// From the fill until the queues are cleared, which a boss's death does early.
    bool _isPlayingWave = false;
    /// From the end of a wave, or a `Clear`, until the next is filled. No wave can end meanwhile.
    bool m_bNextWave = true;
    bool m_bStopWave = false;

    /// In each queue the unit that is due first comes last.
    SpawnQueue _waveSpawnQueue;
    SpawnQueue _waveSpawnDelayQueue;
    SpawnQueue _meteorSpawnDelayQueue;
    ActiveTimer _meteorSpawnTimer{TimerUpdateType::FixedUpdate};

    std::int64_t _nextInstanceId = 0;
    InstanceRegistry<Ref<GameMonster>> _waveSpawnedMonsters;
    InstanceRegistry<Ref<BulletBase>> _spawnedBullets;
    InstanceRegistry<Evasion> _evasionInstances;
    /// Only the monsters that a wave itself brought, not those summoned or split off.
    std::unordered_map<std::int64_t, int> _monsterIdToGroupIndex;
    std::vector<EncInt> _monsterRemainCountPerWave;
    Ref<GameMonster> _boss;

    Ref<ParticleSystem> _scrollEffect;
    Tween _scrollTween;
    std::int64_t m_lDropGoldPerMonster = 0;
    std::int64_t m_lDropGoldBoss = 0;
};

} // namespace halvek
