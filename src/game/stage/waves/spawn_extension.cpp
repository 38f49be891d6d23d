/*
 * Fills the spawn pools for a stage and then puts monsters and meteors on the field. The loading
 * routine creates pools from the analyzer's counts and the preload lists, and ends with the
 * monsters, for each of which a prefab is assembled in code and named after its id. Spawning finds
 * the prefab again by that name, so a monster must have been loaded before it can appear. Meteor
 * volleys run as a routine of their own that marks the lanes, waits, and launches.
 */
#include "game/stage/waves/spawn_extension.h"

#include "engine/audio/sound_trip.h"
#include "engine/core/errors.h"
#include "engine/resources/templates.h"
#include "engine/scene/instantiate.h"
#include "foundation/util/debug.h"
#include "framework/core/coroutine_util.h"
#include "framework/fx/effect_trip.h"
#include "framework/fx/particle_util.h"
#include "framework/skeleton/fast_spine.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/battle/draw_layer_changer.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_resource_preload_list.h"
#include "game/battle/resource_manager.h"
#include "game/data/settings/g.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/stage.h"
#include "game/data/types/eid_helper.h"
#include "game/data/types/grow_value.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek::SpawnExtension {
namespace {

using SpawnPoolUtil::kInGameObject;
using SpawnPoolUtil::kInGamePrefab;
using SpawnPoolUtil::kParticle;

constexpr const char* kObjectFolder = "GameObject";
constexpr const char* kParticleFolder = "GameParticle";
constexpr const char* kSpawnMark = "Monster_SpawnMark";
/// Field units for one unit of a skeleton.
constexpr float kMonsterFigureScale = 0.12f;
// Marks take only x and y from a meteor's place: one for a meteor at (3, 0, 400) stands at (3, 0,
// 100).
constexpr float kMeteorWarningDepth = 100.0f;
constexpr float kMeteorWarningSeconds = 3.0f;

// Without a stage the answer is None, so the preload lists then contribute only their entries that
// are bound to no region.
RegionType PlayedRegionType() {
    const auto& stage = G::GameContext().StageDesc;
    return stage ? stage->Type() : RegionType::None;
}

void AddListedToSpawnPool(std::string_view poolName, const std::string& folder,
                          const std::vector<GameResourcePreloadList::PreloadRes>& entries) {
    for (const auto& entry : entries) {
        if (entry.regionType() != RegionType::None && entry.regionType() != PlayedRegionType()) continue;
        AddToSpawnPool(poolName, folder, entry.name(), entry.size());
    }
}

// Offsets run fastest: two bases and three offsets give six places, the first three around the
// first base. SpawnMonsters counts on this order to tell where each formation begins. If either
// list is empty, so is the result.
std::vector<Vector3> EveryPlace(const std::vector<Vector3>& bases, const std::vector<Vector3>& offsets) {
    std::vector<Vector3> places;
    for (const Vector3& base : bases) {
        for (const Vector3& offset : offsets) places.push_back(base + offset);
    }
    return places;
}

// The scale is local, so it multiplies with that of the monster's root. Without the template the
// monster simply has no shadow, and the returned reference is empty.
Ref<Transform> AddShadow(Object& monster, float scale) {
    const Ref<Object> original = Templates::Load("Shadow");
    if (!original) return {};

    const Ref<Object> shadow = InstantiateInactive(*original, monster);
    shadow->SetName("Shadow");
    shadow->SetLayerRecursively(RenderLayer::Mid);
    shadow->transform().SetLocalPosition(Vector3(0.0f));
    shadow->transform().SetLocalScale(Vector3(scale));
    shadow->SetActive(true);
    return shadow->transform();
}

/// `turn` is the monster's share of a full circle, by its place in the formation.
void StartOpeningMoves(GameMonster& monster, const WaveSpawnDescriptor& entry, const Vector3& place,
                       float turn) {
    const WaveManager& waves = monster.Controller()->WaveManager();
    if (entry.SpawnAppear) {
        // Only a skipped wave in the Endless region shortens the entrance: a duration of 2 with an
        // InverseNormalizeTime of 0.5 becomes 1.
        const bool hurried = waves.IsSkipWave && PlayedRegionType() == RegionType::Endless;
        monster.Movement.StartSpawnAppear(
            place, entry.SpawnAppear->Duration * (hurried ? waves.InverseNormalizeTime : 1.0f));
    }
    monster.Movement.StartMovePattern(entry.MovePattern);
    if (const auto& orbit = entry.CircularMove) {
        // The share becomes a starting angle, so four monsters in a formation begin at 0, 90, 180
        // and 270 degrees and stay spread around the circle.
        monster.Movement.StartCircularPattern(orbit->Direction, orbit->Duration, 360.0f * turn,
                                              orbit->CounterClockwise);
    }
    monster.Movement.StartZigzagPattern(entry.ZigzagMove, entry.ZigzagIndex);
}

void LaunchMeteors(GameController& controller, const std::vector<Vector3>& places, float damageMultiplier,
                   float speedMultiplier) {
    const GameSettings& settings = G::GameSettings();
    Ref<Object> prefab = SpawnPoolUtil::GetPool(kInGameObject).GetPrefab(settings.MeteorPrefab);
    // The pool is asked first, and the resource is loaded directly only if it is not there. If
    // both fail, the volley is dropped without a sound.
    if (!prefab) prefab = G::ResourceManager().LoadGameResource(settings.MeteorPrefab, kObjectFolder);
    if (!prefab) return;

    BulletProperty property({}, CollisionLayer::Enemy, {CollisionLayer::Player});
    property.DamageLayers = CollisionLayers{CollisionLayer::Player, CollisionLayer::Core};
    property.DamageMultiplier = damageMultiplier;
    property.SpeedMultiplier = speedMultiplier;
    // The stage's id serves as the level from which the attack grows; with no current stage, it is
    // 1.
    const int level = GameScene::currentStage() ? GameScene::currentStage()->Id() : 1;
    const float attack = GrowValue::GetValue(settings.MeteorAttackBase, settings.MeteorAttackAdd,
                                             settings.MeteorAttackAdd2, level);

    for (const Vector3& place : places) {
        BulletBase::Spawn(controller, prefab, place, Euler(0.0f, 180.0f, 0.0f), property, attack, 0.0f);
    }
    // Played once for the volley, however many meteors it has.
    SoundManager::ReqPlayEffectGroup("Meteor_Appearance");
}

} // namespace

/// The marked lanes and the alarm of a meteor volley, for as long as this lives.
class MeteorWarning {
public:
    explicit MeteorWarning(const std::vector<Vector3>& places) {
        for (const Vector3& place : places) {
            _marks.emplace_back(ParticleUtil::Spawn(ParticleCategory::Monster, "Monster_WarningMark_Line",
                                                    Vector3(place.x, place.y, kMeteorWarningDepth),
                                                    Quaternion(), RenderLayer::VeryVeryNear, false));
        }
        _alarm = SoundTrip(SoundManager::ReqPlayEffectGroup("Meteor_Alarm"));
    }
    // A copy would stop the same alarm and send back the same marks a second time when it is
    // destroyed.
    MeteorWarning(const MeteorWarning&) = delete;

    // Runs on every way out of the scope that holds the warning, including when the waiting
    // routine itself is destroyed, so neither marks nor alarm outlast it.
    ~MeteorWarning() {
        _alarm.Stop();
        // The particle pool may already be gone, and then there is nowhere to send the marks back
        // to.
        if (!SpawnPool::Find(kParticle)) return;
        for (const EffectTrip& mark : _marks) {
            if (mark.IsUnderWay()) ParticleUtil::Despawn(mark.effect());
        }
    }

    // Gives up the handle, so that the destructor's Stop no longer reaches the sound and the alarm
    // can play to its end.
    void LetAlarmRingOut() { _alarm = {}; }

private:
    std::vector<EffectTrip> _marks;
    SoundTrip _alarm;
};

// Both arguments are held by reference while the routine is suspended, so they must outlive it.
Routine ProcessLoadSpawnPool(GameController& controller, const LevelAnalyzer& analyzer) {
    for (const auto& [name, count] : analyzer.TotalPrefabCount)
        AddToSpawnPool(kInGameObject, kObjectFolder, name, count);
    for (const auto& [name, count] : analyzer.TotalParticleCount)
        AddToSpawnPool(kParticle, kParticleFolder, name, count);
    AddListedToSpawnPool(kInGameObject, kObjectFolder, GameResourcePreloadList::GameObjectPreloadList());

    // The estimate has no bound of its own: it grows as the last spawn time shrinks.
    const int onField = Clamp(analyzer.AverageAppearMonsterCount, 0, analyzer.TotalMonsterCount);
    SpawnPoolUtil::CreatePrefabPoolInFolder(kInGamePrefab, "InGamePrefab", 0);
    SpawnPoolUtil::CreatePrefabPoolInFolder(kInGamePrefab, "InGamePrefab_Avg", onField);
    AddListedToSpawnPool(kParticle, kParticleFolder, GameResourcePreloadList::GameParticlePreloadList());
    for (const std::string& name : GameResourcePreloadList::AvgGameParticlePreloadList()) {
        AddToSpawnPool(kParticle, kParticleFolder, name, onField);
    }
    // Monsters come last and as a nested routine, since their models load over time; this routine
    // is not done until they are.
    co_yield ProcessLoadMonster(controller, analyzer);
}

void AddToSpawnPool(std::string_view poolName, const std::string& folder, const std::string& name,
                    int count) {
    // A missing resource is logged and passed over, so that one bad name does not stop the loading
    // of the rest.
    if (const Ref<Object> prefab = G::ResourceManager().LoadGameResource(name, folder)) {
        SpawnPoolUtil::CreatePrefabPool(poolName, *prefab, count);
    } else {
        Debug::LogErrorFormat("SpawnExtension.AddToSpawnPool({0}, {1}) is failed!", folder, name);
    }
}

Routine ProcessLoadMonster(GameController& controller, const LevelAnalyzer& analyzer) {
    for (const auto& [id, count] : analyzer.TotalMonsterAssetCount) {
        const std::shared_ptr<Monster> row = Monster::GetData(id);
        if (!row) {
            Debug::LogErrorFormat("몬스터 정의를 찾을 수 없습니다, {0}", id);
            continue;
        }
        // A monster that is already pooled keeps its pool as it is: the count asked for now is not
        // added to it.
        if (IsMonsterPooled(id)) continue;

        // A CharacterId of 0 means that the row names no character, and the id is then derived
        // from the monster's own.
        const int ownCid = row->CharacterId != 0
                               ? row->CharacterId
                               : EidHelper::MakeId(EidHelper::Category::Character, EidHelper::GetData(id));
        ResourceManager::ModelRequest model(G::GameContext().GetOverrideCid(ownCid));
        co_yield G::ResourceManager().ProcessLoadCharacterFrontModel(model);
        // If the override has no model, the monster falls back to its own character. When both ids
        // are the same, a second attempt would only repeat the failed load.
        if (!model.Result && model.Id != ownCid) {
            model = ResourceManager::ModelRequest(ownCid);
            co_yield G::ResourceManager().ProcessLoadCharacterFrontModel(model);
        }
        if (!model.Result) {
            Debug::LogErrorFormat("몬스터({0}) 데이터를 찾을 수 없습니다. CharacterId={1}", id, ownCid);
            continue;
        }
        // The id passed along belongs to the model that was really loaded, which after a fallback
        // is the monster's own and not the override's.
        SpawnPoolUtil::CreatePrefabPool(kInGameObject,
                                        *BuildMonsterPrefab(controller, *row, model.Id, model.Result), count);
    }
}

// Assembles a template, not a live monster: the root is switched off before any component is added
// and stays so. Its name is the bare id, which GetMonsterPrefab and IsMonsterPooled use as the
// key, so the three must agree on the format.
Ref<Object> BuildMonsterPrefab(GameController& controller, const Monster& row, int cid,
                               std::shared_ptr<SkeletonDataAsset> model) {
    const Ref<Object> root =
        Object::Create(std::to_string(row.Id), SpawnPoolUtil::GetPool(kInGameObject).object());
    root->SetActive(false);
    root->transform().SetLocalScale(Vector3(row.Scale.value_or(1.0f)));

    const Ref<Object> body = Object::Create("body", root);
    body->AddComponent<FastSpine>()->DataAsset = std::move(model);
    body->AddComponent<CameraFacingBillboard>()->RenderCamera = controller.MainCamera();

    const Ref<MonsterAnimator> animator = root->AddComponent<MonsterAnimator>();
    animator->DefaultScale = kMonsterFigureScale;
    animator->ShadowScale = row.ShadowScale.value_or(1.0f);

    const Ref<GameMonster> monster = root->AddComponent<GameMonster>();
    monster->Id = row.Id;
    monster->Cid = cid;
    monster->Body = body->transform();
    // Reads the scale back from the animator, so that the default of 1 for a row without one is
    // decided in a single place.
    monster->Shadow = AddShadow(*root, animator->ShadowScale);

    root->AddComponent<DrawLayerChanger>()->UseNearLayer = row.Flying;
    return root;
}

// Tells two failures apart: an id without a row is logged, while a known monster that was never
// pooled is reported as an error. Either way the caller gets an empty reference and must test it.
Ref<Object> GetMonsterPrefab(int id) {
    if (!Monster::GetData(id)) {
        Debug::LogErrorFormat("몬스터를 찾을 수 없습니다, {0}", id);
        return {};
    }
    const Ref<Object> prefab = SpawnPoolUtil::GetPool(kInGameObject).GetPrefab(std::to_string(id));
    if (!prefab)
        Errors::Report(
            Format("monster {0} is not pooled: the descriptor that brings it must name it in "
                   "GetMonsterResources, or the stage must spawn it",
                   id));
    return prefab;
}

// Asks the pool directly, because GetMonsterPrefab would report an error for a monster that has
// merely not been loaded yet.
bool IsMonsterPooled(int id) {
    return static_cast<bool>(SpawnPoolUtil::GetPool(kInGameObject).GetPrefab(std::to_string(id)));
}

// Returns the instance ids in the order of the places, or none when the prefab is missing.
std::vector<std::int64_t> SpawnMonsters(GameController& controller, const WaveSpawnUnit& spawnInfo,
                                        const WaveSpawnGroup& spawnGroup, int mobLevel) {
    const WaveSpawnDescriptor& entry = *spawnInfo.Descriptor;
    const Ref<Object> prefab = GetMonsterPrefab(entry.MonsterId);
    if (!prefab) return {};

    // An entry with an entrance starts its monsters at this offset, while the movement is given
    // the unshifted place. With an offset of (0, 0, 30), a monster for z 50 is spawned at z 80.
    const Vector3 entrance = entry.SpawnAppear ? entry.SpawnAppear->PositionBase : Vector3(0.0f);
    const std::size_t formationSize = spawnInfo.RelativePositions.size();
    std::vector<std::int64_t> ids;
    for (const Vector3& place : EveryPlace(spawnInfo.PositionBase, spawnInfo.RelativePositions)) {
        const Ref<GameMonster> monster =
            GameMonster::Spawn(controller, *prefab, place + entrance, mobLevel, spawnGroup.CoolDownMultiplier,
                               spawnGroup.IsBoss(), {}, true);
        // The number of ids so far is the index of this monster. In formations of four the sixth
        // monster has index 5, and 5 % 4 gives a turn of 0.25, so each base has a circle of its
        // own. An empty formation yields no places, so the division by zero is never reached.
        const float turn = static_cast<float>(ids.size() % formationSize) / static_cast<float>(formationSize);
        StartOpeningMoves(*monster, entry, place, turn);
        // Silence lasts for the unit's action delay, counted from the spawn.
        monster->GetCondition(MonsterCondition::Silence).Set(spawnInfo.ActionDelay);
        ids.push_back(monster->InstanceId);
    }
    return ids;
}

void SpawnDelayEffect(const WaveSpawnUnit& spawnInfo) {
    // No mark is needed when there is no delay to announce, or when the monsters make an entrance
    // of their own. The negated test also turns away a delay that is not a number.
    if (!(spawnInfo.SpawnDelay > 0.0f) || spawnInfo.Descriptor->SpawnAppear) return;

    const std::shared_ptr<Monster> row = Monster::GetData(spawnInfo.Descriptor->MonsterId);
    const ParticleUtil::Effect prefab = ParticleUtil::FindPrefab(kSpawnMark);
    for (const Vector3& place : EveryPlace(spawnInfo.PositionBase, spawnInfo.RelativePositions)) {
        const ParticleUtil::Effect mark = ParticleUtil::Spawn(ParticleCategory::Monster, prefab, place,
                                                              Quaternion(), RenderLayer::Mid, true);
        // Scaled against the prefab, which is looked up once for all marks; a monster without a
        // row gets the plain size.
        ParticleUtil::SetSizeScale(mark, prefab, row ? row->GetEffectScale() : 1.0f);
    }
}

// The lists are taken by value because the routine goes on after its caller has returned, when
// references to the caller's vectors could dangle.
Routine ProcessMeteorSpawn(GameController& controller, std::vector<Vector3> positionBase,
                           std::vector<Vector3> relativePositions, float damageMultiplier,
                           float speedMultiplier) {
    const std::vector<Vector3> places = EveryPlace(positionBase, relativePositions);
    {
        // The inner scope ends before the launch, so the marks are gone by the time the meteors
        // appear.
        MeteorWarning warning(places);
        if (PlayedRegionType() == RegionType::Endless) {
            const WaveManager& waves = controller.WaveManager();
            // The index is copied at the start of the warning, while the manager is read afresh at
            // each check, so the condition turns false once the wave moves on.
            const CoroutineUtil::Condition isSameWave = [&waves, wave = waves.CurrentWaveIndex()] {
                return waves.CurrentWaveIndex() == wave;
            };
            co_yield CoroutineUtil::WaitForSecondsOnFixedUpdate(G::GameSettings().EndlessWaveMeteorSpawnTime,
                                                                isSameWave);
            // The volley belongs to a wave that is over: leaving here clears the marks, cuts the
            // alarm short and launches nothing.
            if (!isSameWave()) co_return;
        } else {
            co_yield WaitFixedSeconds(kMeteorWarningSeconds);
        }
        warning.LetAlarmRingOut();
    }
    LaunchMeteors(controller, places, damageMultiplier, speedMultiplier);
}

// Builds the units as the analyzer does but clears their action delay, so SpawnMonsters sets a
// silence of 0 for them.
std::vector<WaveSpawnUnit> BuildWaveSpawnDescriptor(
    const std::shared_ptr<const WaveSpawnDescriptor>& descriptor) {
    std::vector<WaveSpawnUnit> units = LevelAnalyzer::BuildWaveSpawnDescriptor(descriptor, 0, nullptr);
    for (WaveSpawnUnit& unit : units) unit.ActionDelay = 0.0f;
    return units;
}

} // namespace halvek::SpawnExtension
