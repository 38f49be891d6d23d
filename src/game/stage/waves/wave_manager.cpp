#include "game/stage/waves/wave_manager.h"

#include "engine/math/random.h"
#include "foundation/util/debug.h"
#include "game/battle/bullet/bullet_arc_move_types.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_hit_types.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/game_controller.h"
#include "game/data/settings/g.h"
#include "game/data/tables/stage.h"
#include "game/monster/game_monster.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/waves/spawn_extension.h"

namespace halvek {
namespace {

constexpr float kBossClearScrollScale = 5.0f;
/// A death can bring new monsters, so killing them all takes several passes.
constexpr int kMostKillPasses = 1001;

void SortByDueTime(std::vector<WaveSpawnUnit>& queue) {
    std::ranges::stable_sort(queue, std::greater(), &WaveSpawnUnit::DueTime);
}

WaveSpawnUnit TakeNext(std::vector<WaveSpawnUnit>& queue) {
    WaveSpawnUnit unit = std::move(queue.back());
    queue.pop_back();
    return unit;
}

bool IsMeteor(const WaveSpawnUnit& unit) {
    return unit.Descriptor->MonsterId == G::GameSettings().MeteorMonsterId;
}

Vector2 EvasionSizeOf(const BulletBase& bullet) {
    const Vector2 size = bullet.GetCurrentCollisionSize();
    const Ref<RangeTargetBulletHitType> blast = bullet.GetComponent<RangeTargetBulletHitType>();
    if (!blast || !bullet.GetComponent<CurvedBulletMoveType>()) return size;

    const float diameter = 2.0f * blast->AttackRadius;
    return {std::max(size.x, diameter), std::min(size.y, diameter)};
}

} // namespace

void WaveManager::FixedUpdate() {
    if (PauseSpawn) return;
    _waveTime += Time::fixedDeltaTime();
    if (UpdateCountdown()) return;

    UpdateEndless();
    UpdateSpawnQueue();
    UpdateSpawnDelayQueue();

    // No despawn ends a wave that is empty, or whose last unit was a meteor or brought nothing.
    if (MayEndWave() && IsWaveEnd()) {
        StartStageRoutine(ProcessNextWave(G::GameSettings().MonsterDeathTime, true, false));
    }
}

bool WaveManager::MayEndWave() const {
    return !m_bNextWave && !IsSkipWave && !_controller.ResultState();
}

bool WaveManager::IsWaveEnd() const {
    return _waveSpawnQueue.empty() && _waveSpawnDelayQueue.empty() && _waveSpawnedMonsters.empty();
}

bool WaveManager::UpdateCountdown() {
    const WaveSpawn* wave = currentWaveSpawn();
    if (!wave || !MayEndWave() || !(wave->NextWaveTime > 0.0f)) return false;

    s_fWaveRemainTime = wave->NextWaveTime - _waveTime;
    s_iWaveRemainTime.SetValue(CeilToInt(s_fWaveRemainTime));
    if (s_fWaveRemainTime >= 0.0f) return false;

    s_fWaveRemainTime = 0.0f;
    StartStageRoutine(ProcessNextWave(0.0f, true, true));
    return true;
}

void WaveManager::UpdateSpawnQueue() {
    const std::size_t waiting = _waveSpawnDelayQueue.size();
    while (!_waveSpawnQueue.empty() && _waveSpawnQueue.back().SpawnTime <= WaveClock()) {
        WaveSpawnUnit unit = TakeNext(_waveSpawnQueue);
        if (!unit.Descriptor->SpawnGroup.empty()) {
            Debug::LogError("여기에 스폰 그룹이 존재하면 안된다.: " + unit.Descriptor->SpawnGroup);
            continue;
        }
        if (!IsSkipWave) SpawnExtension::SpawnDelayEffect(unit);
        _waveSpawnDelayQueue.push_back(std::move(unit));
    }
    if (_waveSpawnDelayQueue.size() > waiting) SortByDueTime(_waveSpawnDelayQueue);
}

void WaveManager::UpdateSpawnDelayQueue() {
    while (!_waveSpawnDelayQueue.empty() && _waveSpawnDelayQueue.back().DueTime() <= WaveClock()) {
        const WaveSpawnUnit unit = TakeNext(_waveSpawnDelayQueue);
        if (IsMeteor(unit)) {
            StartStageRoutine(SpawnExtension::ProcessMeteorSpawn(_controller, unit.PositionBase,
                                                                 unit.RelativePositions, 1.0f, 1.0f));
            continue;
        }
        const WaveSpawn& wave = *currentWaveSpawn();
        const WaveSpawnGroup& group = wave.SpawnGroups[unit.GroupId];
        for (const std::int64_t id :
             SpawnExtension::SpawnMonsters(_controller, unit, group, wave.MonsterLevel)) {
            _monsterIdToGroupIndex[id] = unit.GroupId;
        }
    }
}

void WaveManager::UpdateEndless() {
    if (!IsStageType(RegionType::Endless) || !CurrentWave()) return;

    if (_boss && !IsWaveEnd()) {
        const int distance = ToInt(EndlessWaveDistance());
        if (std::exchange(_prevDistance, distance) != distance) _controller.OnGameDistanceUpdate(distance);
    }
    if (_isPlayingWave) {
        UpdateMeteorSpawn();
        UpdateMeteorSpawnDelayQueue();
    }
}

void WaveManager::UpdateMeteorSpawn() {
    const std::vector<WaveMeteorSpawnDescriptor>& volleys = currentWaveSpawn()->MeteorSpawnGroups;
    if (volleys.empty() || _meteorSpawnTimer.Active()) return;

    const WaveMeteorSpawnDescriptor& volley = volleys[Random::Range(0, static_cast<int>(volleys.size()))];
    for (const auto& entry : volley.SpawnGroupDescs) {
        std::ranges::move(SpawnExtension::BuildWaveSpawnDescriptor(entry),
                          std::back_inserter(_meteorSpawnDelayQueue));
    }
    SortByDueTime(_meteorSpawnDelayQueue);
    _meteorSpawnTimer.Start(volley.NextSpawnDelay);
}

void WaveManager::UpdateMeteorSpawnDelayQueue() {
    while (!_meteorSpawnDelayQueue.empty() && _meteorSpawnDelayQueue.back().DueTime() <= WaveClock()) {
        const WaveSpawnUnit unit = TakeNext(_meteorSpawnDelayQueue);
        if (!IsMeteor(unit)) {
            Debug::LogError("메테오를 불러오지 못했습니다.");
            return;
        }
        StartStageRoutine(SpawnExtension::ProcessMeteorSpawn(_controller, unit.PositionBase,
                                                             unit.RelativePositions, 1.0f,
                                                             CurrentWave()->MeteorSpeedMultiply));
    }
}

void WaveManager::OnMonsterSpawned(GameMonster& monster) {
    _waveSpawnedMonsters.Set(monster.InstanceId, monster);
    if (!monster.IsBoss) return;

    _controller.OnBossSpawned(monster, IsLastWave());
    onBossSpawned.Call(monster, IsLastWave());
    _boss = monster;
}

void WaveManager::OnMonsterDespawned(GameMonster& monster, bool isDropItem) {
    // A corpse of the last stage may bear the id of a monster of this one.
    if (GetMonster(monster.InstanceId).Get() != &monster) return;

    if (_monsterIdToGroupIndex.erase(monster.InstanceId) > 0) CountDown(monster, isDropItem);
    _waveSpawnedMonsters.Remove(monster.InstanceId);
    if (!m_bNextWave && !_controller.ResultState() && IsWaveEnd()) EndWaveWith(monster);
    if (monster.IsBoss) _controller.OnBossDespawned(monster);
}

void WaveManager::CountDown(GameMonster& monster, bool isDropItem) {
    if (CurrentWaveIndex() < std::ssize(_monsterRemainCountPerWave)) {
        EncInt& remaining = _monsterRemainCountPerWave[CurrentWaveIndex()];
        remaining = remaining - 1;
        onRemainMonsterOnWave.Call(remaining);
    }
    if (isDropItem) ProcessDropGold(monster.transform(), false);
    if (monster.IsBoss) ClearSpawn();
}

void WaveManager::EndWaveWith(GameMonster& lastMonster) {
    if (lastMonster.IsBoss && IsLastWave() && !m_bStopWave && !IsStageType(RegionType::Horde)) {
        _controller.StartBossLooting(lastMonster, m_lDropGoldPerMonster, m_lDropGoldBoss);
        if (!IsStageType(RegionType::FriendRaid)) ProcessScrollBossClear(kBossClearScrollScale);
    }
    if (IsSkipWave) return;
    StartStageRoutine(
        ProcessNextWave(G::GameSettings().MonsterDeathTime, true, currentWaveSpawn()->isSkipRush()));
}

void WaveManager::ProcessDropGold(Ref<Transform> transform, bool isBoss) {
    if (!transform || Random::Value() > MONSTER_GOLD_DROP_RATE) return;
    GoldItemDrop::Spawn(_controller, m_lDropGoldPerMonster, transform->position(), isBoss, 1.0f);
}

void WaveManager::DespawnAllMonsters(const std::vector<Ref<GameMonster>>& excepts) {
    for (int pass = 0; pass < kMostKillPasses; ++pass) {
        std::vector<Ref<GameMonster>> doomed = GetSpawnedMonsters();
        std::erase_if(doomed, [&](const Ref<GameMonster>& monster) {
            return std::ranges::count(excepts, monster) > 0;
        });
        if (doomed.empty()) return;
        for (const Ref<GameMonster>& monster : doomed) monster->TryDestroy(true, false, true);
    }
    Debug::LogError("무한루프 가능성이 있습니다");
}

void WaveManager::OnBulletSpawned(BulletBase& bullet) {
    const std::int64_t id = bullet.InstanceId();
    _spawnedBullets.Set(id, bullet);

    const bool isEnemy = bullet.Collision() && bullet.Collision()->Layer() == CollisionLayer::Enemy;
    if (!isEnemy || !(bullet.FaintDuration > 0.0f)) return;
    const EvasionInstance area{.Id = id, .Tf = bullet.transform(), .Size = EvasionSizeOf(bullet)};
    AddOrUpdateEvasionInstance(id, std::make_shared<EvasionInstance>(area));
}

void WaveManager::OnBulletDespawned(BulletBase& bullet) {
    if (_spawnedBullets.Get(bullet.InstanceId()).Get() != &bullet) return;
    _spawnedBullets.Remove(bullet.InstanceId());
    RemoveEvasionInstance(bullet.InstanceId());
}

void WaveManager::AddOrUpdateEvasionInstance(std::int64_t id, Evasion instance) {
    _evasionInstances.Set(id, std::move(instance));
}

int WaveManager::TotalWaveCount() const {
    return _levelAnalyzer ? static_cast<int>(_levelAnalyzer->WaveSpawns.size()) : 0;
}

const WaveSpawn* WaveManager::currentWaveSpawn() const {
    return CurrentWaveIndex() < TotalWaveCount() ? &_levelAnalyzer->WaveSpawns[CurrentWaveIndex()] : nullptr;
}

const WaveDescriptor* WaveManager::CurrentWave() const {
    return CurrentWaveIndex() < TotalWaveCount() ? &_levelDescriptor->Waves[CurrentWaveIndex()] : nullptr;
}

bool WaveManager::IsStageType(RegionType type) const {
    return m_stageDesc && m_stageDesc->Type() == type;
}

bool WaveManager::IsBossWave() const {
    const WaveSpawn* wave = currentWaveSpawn();
    return wave && std::ranges::any_of(wave->SpawnGroups, &WaveSpawnGroup::IsBoss);
}

float WaveManager::GetWaveMonsterHpMultiply() const {
    return CurrentWave() ? CurrentWave()->MonsterHpMultiply.value_or(1.0f) : 1.0f;
}

float WaveManager::GetWaveShootableHpMultiply() const {
    return CurrentWave() ? CurrentWave()->ShootableHpMultiply.value_or(1.0f) : 1.0f;
}

float WaveManager::GetWaveCoreDamageMultiply() const {
    return CurrentWave() ? CurrentWave()->CoreDamageMultiply.value_or(1.0f) : 1.0f;
}

float WaveManager::GetWaveMonsterGrowPowerCount() const {
    const float interval = G::GameSettings().MonsterGrowInterval;
    return interval > 0.0f ? std::floor(_waveTime / interval) : 0.0f;
}

float WaveManager::EndlessWaveDistance() const {
    if (!_boss || !CurrentWave() || _boss->MaxHp <= 0) return 0.0f;
    const float health = static_cast<float>(int{_boss->Hp}) / static_cast<float>(int{_boss->MaxHp});
    return std::trunc((1.0f - std::max(health, 0.0f)) * static_cast<float>(CurrentWave()->Distance));
}

} // namespace halvek
