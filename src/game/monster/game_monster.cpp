/*
 * Takes a monster through its pooled lives. OnCreate builds the runtimes once from the descriptor;
 * for each life OnSpawned resets the state, Init and InitMonster fill in what the spawner chose,
 * and OnDespawned lets go of effects and collision. In between, FixedUpdate moves the monster
 * while the routines started by Init choose its actions. BasicState and the conditions link the
 * two, as CanAction and CanMove read them. _position leads, and the transform and the collision
 * box follow it.
 */
#include "game/monster/game_monster.h"

#include "framework/core/coroutine_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/collision_manager.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/data/tables/halvek_monster.h"
#include "game/data/tables/stage.h"
#include "game/data/types/eid_helper.h"
#include "game/monster/behaviour/dead_spawn_behaviour.h"
#include "game/monster/boss/monster_pattern_behaviour.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"
#include "game/monster/monster_runtimes.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

/// How far short of the far layer ground effects stop.
constexpr float kFarEffectMargin = 40.0f;
/// How far inside the opposite edge a wrapped flyer reappears, beyond its own half width.
constexpr float kWrapInset = 1.0f;

// Can be null, so callers test it before they read from it.
const Stage* RunningStage() {
    return G::GameContext().StageDesc.get();
}

} // namespace

GameMonster::GameMonster() = default;
GameMonster::~GameMonster() = default;

void GameMonster::Describe(Fields<GameMonster>& fields) {
    fields.Base<GameControlObject>();
    HALVEK_FIELDS(fields, Id, Cid, Body, Shadow);
}

// Runs once per object, where OnSpawned runs once per life, so the hit listener is not added again
// when the pool reuses the object. BuildRuntimes reads the lists of Descriptor and has to come
// after it is set.
void GameMonster::OnCreate() {
    m_halvekCharData = HalvekMonster::GetData(Id);
    Descriptor = Monster::Table().at(Id);
    Animator = GetComponent<MonsterAnimator>();

    _targetable = object().AddComponent<Targetable>();
    _targetable->CollisionSize = Descriptor->CollisionSize;
    _targetable->OnHitEvent.Add({this, &GameMonster::OnDamaged});

    BuildRuntimes();
    object().SetLayerRecursively(RenderLayer::Mid);
}

void GameMonster::BuildRuntimes() {
    for (const auto& desc : Descriptor->Behaviours) {
        std::unique_ptr<MonsterMonoBehaviour> behaviour = MonsterRuntimes::CreateBehaviour(*this, desc.get());
        if (!behaviour) continue;
        // This pointer stays good after the move below, which passes on ownership but leaves the
        // behaviour where it is.
        if (auto* ai = dynamic_cast<MonsterAiBehaviour*>(behaviour.get())) _aiBehaviours.push_back(ai);
        if (dynamic_cast<DeadSpawnAiBehaviour*>(behaviour.get())) _hasDeadSpawn = true;
        _monoBehaviours.push_back(std::move(behaviour));
    }
    // If two actions share a name, the first one stays. The map has to be full before the pattern
    // is made, since the pattern is given it.
    for (const auto& desc : Descriptor->Actions) {
        if (desc) _actionBehaviours.try_emplace(desc->Name, MonsterRuntimes::CreateAction(*this, *desc));
    }
    if (Descriptor->Pattern)
        _patternBehaviour = MonsterRuntimes::CreatePattern(*this, *Descriptor->Pattern, _actionBehaviours);
}

void GameMonster::OnEnable() {
    for (const auto& behaviour : _monoBehaviours) behaviour->SetEnabled(true);
}

void GameMonster::OnDisable() {
    for (const auto& behaviour : _monoBehaviours) behaviour->SetEnabled(false);
}

// The order counts: Init reads the HP multiplier through the controller and reports the monster to
// the wave manager, so controller and id are set first. InitMonster comes last because its HP
// replaces the one from Init.
Ref<GameMonster> GameMonster::Spawn(GameController& controller, Object& prefab, const Vector3& pos,
                                    int mobLevel, float coolDownMultiplier, bool isBoss,
                                    const std::string& dropBuffItem, bool spawnEffect) {
    const Transform& placement = prefab.transform();
    const Ref<Object> instance = SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject)
                                     .Spawn(prefab, placement.localPosition() + pos,
                                            LookRotation(-kForward) * placement.localRotation());

    const Ref<GameMonster> monster = instance->GetComponent<GameMonster>();
    monster->SetController(controller);
    monster->InstanceId = controller.WaveManager().NextInstanceId();
    monster->Init(coolDownMultiplier, isBoss, dropBuffItem);
    // No effect for a monster too far off, nor while a wave is being skipped.
    if (spawnEffect && !monster->IsFarAway() && !controller.WaveManager().IsSkipWave) {
        MonsterEffects::SpawnAt(isBoss ? "Monster_Spawn_Boss" : "Monster_Spawn", monster->Position(),
                                {.layer = RenderLayer::Mid, .scale = monster->Descriptor->GetEffectScale()});
    }
    monster->InitMonster(mobLevel);
    return monster;
}

// The minion takes this monster's level, but is no boss, drops no buff item and has a plain
// cooldown. A controller has to be set.
Ref<GameMonster> GameMonster::SpawnMinion(Object& prefab, const Vector3& pos, bool spawnEffect) const {
    return Spawn(*Controller(), prefab, pos, m_iLevel, 1.0f, false, {}, spawnEffect);
}

// Clears what the object's previous life left behind. Init has to run later, since HP,
// DropBuffItem, IsBoss and the cooldown multiplier would be overwritten here.
void GameMonster::OnSpawned() {
    SetScale(1.0f);
    Hp = MaxHp = Descriptor->Hp;
    BasicState = BasicStateType::Normal;
    ClearConditions();

    // May clamp x, so the collision box is created from _position; SyncPosition brings the
    // transform into line at the next fixed step.
    SetPosition(transform().position());
    const Vector2 size = Descriptor->CollisionSize;
    Collision = CollisionManager::CreateInstance(CollisionLayer::Enemy, object(), _position.x, _position.z,
                                                 size.x, size.y, _targetable);

    DropBuffItem.clear();
    IsBoss = false;
    _baseCoolDownMultiplier = _coolDownMultiplier = 1.0f;
    Movement.OnSpawned();
    _regenTickTimer.Start(G::GameSettings().MonsterRegenHpTickTime);
    _reviveCount = Descriptor->ReviveCount;
    _actionCanceledRemainCount = Descriptor->MaxActionCanceledCount;
    // Set to the current frame, so TryCancelingAction uses up nothing in the frame of the spawn.
    _actionCanceledFrameCount = Time::frameCount();
    AnimationTimeScale = 1.0f;
    _spawnPos = _position;
    _spawnAudioObject = {};
    // The last life may have ended underground.
    if (Shadow) Shadow->object().SetActive(true);

    GetCondition(MonsterCondition::Invincible).Set(Descriptor->SpawnInvincibleTime);
    if (ImmuneSkill()) GetCondition(MonsterCondition::SkillImmune).SetForceActive(true);
    for (const auto& behaviour : _monoBehaviours) behaviour->OnSpawned();
}

// HP is rounded down: 75 with a multiplier of 1.5 is 112.5 and becomes 112.
void GameMonster::Init(float coolDownMultiplier, bool isBoss, const std::string& dropBuffItem) {
    Hp = MaxHp = FloorToInt(static_cast<float>(Descriptor->Hp) * Controller()->GetMonsterHpMultiplier());
    DropBuffItem = dropBuffItem;
    _baseCoolDownMultiplier = coolDownMultiplier;
    IsBoss = isBoss;
    Controller()->WaveManager().OnMonsterSpawned(*this);
    _spawnAudioObject = SoundTrip(SoundManager::ReqPlayEffectGroup(Descriptor->SpawnSound));

    if (!_aiBehaviours.empty()) StartRoutine(ProcessAi());
    if (_patternBehaviour) {
        _patternBehaviour->OnSpawned();
        StartRoutine(_patternBehaviour->Process());
    }
    if (const auto& testMode = G::GameContext().DevTestMode)
        StartRoutine(ProcessTimeLimitedLife(testMode->MonsterLifeTime));
}

// A table row replaces the HP from Init outright, so the controller's multiplier counts only for
// monsters without a row. Without one, this leaves the HP alone.
void GameMonster::InitMonster(int argLevel) {
    m_iLevel = argLevel;
    m_halvekCharData = HalvekMonster::GetData(Id);
    if (!m_halvekCharData) return;
    Hp = MaxHp = ToInt(m_halvekCharData->GetHP(argLevel));
    m_fAttackPower = m_halvekCharData->GetAttack(argLevel);
}

// The behaviours and the pattern finish first, while collision and held effects still exist.
// Collision is then set to null, which SetCollisionEnable checks for.
void GameMonster::OnDespawned() {
    for (const auto& behaviour : _monoBehaviours) behaviour->OnDespawned();
    if (_patternBehaviour) _patternBehaviour->OnDespawned();
    while (!_heldEffects.empty()) ReleaseEffect(_heldEffects.back());

    CollisionManager::DeleteInstance(Collision);
    Collision = nullptr;
    if (Controller()) Controller()->WaveManager().OnMonsterDespawned(*this, false);
}

// Movement comes before the behaviours, so they see this step's position in the transform. If a
// behaviour moves the monster, the transform follows one step later.
void GameMonster::FixedUpdate() {
    Movement.Update();
    SyncPosition();
    for (const auto& behaviour : _monoBehaviours) {
        if (behaviour->Enabled()) behaviour->FixedUpdate();
    }
    Regenerate();
}

void GameMonster::SyncPosition() {
    if (transform().position() == _position) return;
    transform().SetPosition(_position);
    CollisionManager::SetPosition(Collision, _position);
}

// The timer starts again even when there is nothing to heal, so a monster hurt just after a tick
// at full HP waits for the rest of that interval.
void GameMonster::Regenerate() {
    if (!Descriptor->HpRegenRatePerSec || _regenTickTimer.Active()) return;
    _regenTickTimer.Start(G::GameSettings().MonsterRegenHpTickTime);
    if (IsDown() || Hp <= 0 || Hp >= MaxHp) return;

    HealByPercent(*Descriptor->HpRegenRatePerSec);
    MonsterEffects::SpawnAt("Monster_Heal_Target", transform(), RenderLayer::Near,
                            Descriptor->GetEffectScale());
}

// One action at a time: the routine waits for the picked one to finish before it looks for
// another. StartAction takes BasicState off Normal, so CanMove is false meanwhile.
Routine GameMonster::ProcessAi() {
    std::vector<MonsterAiBehaviour*> ready;
    while (true) {
        // Has to stay at the top: the continues below would otherwise spin without giving up
        // control.
        co_yield NextFixedStep;
        if (!CanAction()) continue;

        ready.clear();
        for (MonsterAiBehaviour* behaviour : _aiBehaviours) {
            if (behaviour->Enabled() && behaviour->ReadyToAction()) ready.push_back(behaviour);
        }
        if (ready.empty()) continue;

        // Each ready behaviour has the same chance; with three ready, the index runs from 0 to 2.
        MonsterAiBehaviour* picked = ready[Random::Range(0, static_cast<int>(ready.size()))];
        StartAction();
        co_yield picked->ProcessAction();
        FinishAction();
    }
}

// Flyers with FlyingRespawn leave by one side and come back at the other; everyone else gets the
// base handling.
void GameMonster::OnHitBoundary(CollisionBoundaryDirection direction) {
    if (!Descriptor->Flying || !Descriptor->FlyingRespawn) return GameControlObject::OnHitBoundary(direction);

    const GameSettings& settings = G::GameSettings();
    // Keeps the whole box clear of the edge it reappears at. A width of 6 gives 3 + 1 = 4, so with
    // a world minimum of -50 the flyer returns at -46.
    const float inset = 0.5f * Descriptor->CollisionSize.x + kWrapInset;
    if (direction == CollisionBoundaryDirection::Right) {
        SetPosition({settings.CollisionWorldMin.x + inset, _position.y, _position.z});
    } else if (direction == CollisionBoundaryDirection::Left) {
        SetPosition({settings.CollisionWorldMax.x - inset, _position.y, _position.z});
    } else {
        // Past the near or far edge it starts over from its spawn point, with z capped, and
        // repeats its last move pattern from there.
        SetPosition({_spawnPos.x, _spawnPos.y, std::min(_spawnPos.z, settings.MonsterRespawnMaxZ)});
        Movement.StartLastMovePattern();
        if (!IsBoss) Controller()->OnHideHpBar(transform());
    }
}

// Changes only _position; SyncPosition passes it on. Ground monsters are held between the limits,
// so with a limit of 20 an x of 23 becomes 20. Flyers and monsters that are down may go beyond.
void GameMonster::SetPosition(const Vector3& position) {
    _position = position;
    if (Descriptor->Flying || IsDown()) return;
    const float limit = G::GameSettings().PlayerMoveLimit;
    _position.x = Clamp(_position.x, -limit, limit);
}

// The descriptor's Scale enlarges the transform but not the box, so CollisionSize has to be given
// for the monster as already scaled by it. With a Scale of 1.5, calling this with 2 makes the
// transform 3 times as large and the box twice.
void GameMonster::SetScale(float scale) {
    _scale = scale;
    transform().SetLocalScale(Vector3(scale * Descriptor->Scale.value_or(1.0f)));
    const Vector2 size = Descriptor->CollisionSize * scale;
    _targetable->CollisionSize = size;
    CollisionManager::SetSize(Collision, size.x, size.y);
}

void GameMonster::SetCollisionEnable(bool enable) {
    if (Collision) Collision->SetEnable(enable);
}

// The table row wins; Cid decides only where there is none.
CharacterElement GameMonster::Element() const {
    return m_halvekCharData ? m_halvekCharData->Element : EidHelper::GetElement(Cid);
}

std::string GameMonster::monsterName() const {
    return m_halvekCharData ? m_halvekCharData->Name : Descriptor->Name();
}

// Either source is enough: the monster's own data or the stage it fights in.
bool GameMonster::ImmuneCc() const {
    return Descriptor->ImmuneCc || (RunningStage() && RunningStage()->GetImmuneCC());
}

bool GameMonster::ImmuneSkill() const {
    return Descriptor->ImmuneSkill || (RunningStage() && RunningStage()->GetImmuneSkill());
}

bool GameMonster::IgnoreCounterDamage() const {
    return RunningStage() && RunningStage()->IgnoreCounterDamage;
}

// With a border of 200, everything from z 160 on counts as far away.
bool GameMonster::IsFarAway() const {
    return _position.z >= G::GameSettings().FarMidLayerBorder - kFarEffectMargin;
}

// Differs from CanMove on purpose-built points: a knocked-back or frozen monster may still act,
// while a silenced one may move but not act.
bool GameMonster::CanAction() const {
    using enum MonsterCondition;
    if (IsDown() || HasCondition(Stun) || HasCondition(Silence) || HasCondition(Sleep)) return false;
    const MonsterAbnormalMoveStateType move = Movement.AbnormalMoveState;
    return (move == MonsterAbnormalMoveStateType::Normal ||
            move == MonsterAbnormalMoveStateType::KnockBack) &&
           !Movement.IsSpawnAppearing && !Movement.IsReturnMoving();
}

bool GameMonster::CanMove() const {
    using enum MonsterCondition;
    return BasicState == BasicStateType::Normal &&
           Movement.AbnormalMoveState == MonsterAbnormalMoveStateType::Normal && !HasCondition(Freeze) &&
           !HasCondition(Stun) && !HasCondition(Sleep);
}

// A monster stops following its pattern as soon as one of its AI behaviours reports being in
// action range.
bool GameMonster::CanMoveWithPattern() const {
    return CanMove() && !Movement.IsSpawnAppearing && !Movement.IsReturnMoving() &&
           !AnyAiBehaviourActionRange();
}

bool GameMonster::AnyAiBehaviourActionRange() const {
    return std::ranges::any_of(_aiBehaviours, &MonsterAiBehaviour::IsActionRange);
}

void GameMonster::StartAction() {
    if (!IsDown()) BasicState = BasicStateType::Action;
}

// The check keeps an action that ends after the monster went down from setting it back to Normal.
void GameMonster::FinishAction() {
    if (!IsDown()) BasicState = BasicStateType::Normal;
}

Routine GameMonster::WaitWhileCanAction(float seconds) const {
    return CoroutineUtil::WaitForSecondsOnFixedUpdate(seconds, {this, &GameMonster::CanAction});
}

void GameMonster::ClearConditions() {
    for (auto& condition : _condition.Items()) condition.Clear();
}

// Uses up one cancel per frame, however many hits ask for it. With 2 left, calls in frames 10, 10
// and 15 leave 1, 1 and 0.
void GameMonster::TryCancelingAction() {
    if (_actionCanceledRemainCount <= 0 || _actionCanceledFrameCount >= Time::frameCount()) return;
    --_actionCanceledRemainCount;
    _actionCanceledFrameCount = Time::frameCount();
}

// The frame that used the last cancel is not immune yet, so other hits in it are treated alike. If
// that was frame 15, immunity starts with frame 16.
bool GameMonster::ImmuneCancelingAction() const {
    return ImmuneCc() || (_actionCanceledRemainCount <= 0 && _actionCanceledFrameCount < Time::frameCount());
}

// The old value has to be read before the assignment, so that behaviours get both and can adjust a
// cooldown already running.
void GameMonster::SetCoolDownMultiplier(float multiplier) {
    const float previous = CoolDownMultiplier();
    _coolDownMultiplier = multiplier;
    for (MonsterAiBehaviour* behaviour : _aiBehaviours)
        behaviour->OnCoolDownMultiplierChanged(previous, CoolDownMultiplier());
}

// Grows by powers: a GrowFactor of 1.1 and a count of 3 give 1.331. Endless stages stay at 1.
float GameMonster::GrowDamageMultiplier() const {
    if (RunningStage() && RunningStage()->Type() == RegionType::Endless) return 1.0f;
    return std::pow(Descriptor->GrowFactor, Controller()->WaveManager().GetWaveMonsterGrowPowerCount());
}

// Without a DamageUp value this is the growth alone. With 1.5 on top of a growth of 1.2 it is 1.8.
float GameMonster::DamageMultiplier() const {
    return _condition.GetItem(MonsterCondition::DamageUp).GetValueOrDefault(1.0f) * GrowDamageMultiplier();
}

// AnimationTimeScale keeps the value without the appearing multiplier, so setting it again later
// does not multiply twice.
void GameMonster::SetAnimationTimeScale(float timeScale) {
    Animator->SetTimeScale(Movement.IsSpawnAppearing ? timeScale * SpawnAppearAnimationMultiplier
                                                     : timeScale);
    AnimationTimeScale = timeScale;
}

void GameMonster::OnAttackEvent() {
    Animator->PlayAttack();
}

void GameMonster::OnAttackEvent(float range, float swingTime) {
    Animator->PlayAttack(range, swingTime);
}

// Plays the sound of the monster's own attack, not of being hit.
void GameMonster::OnAttackedEvent() {
    SoundManager::ReqPlayEffectGroup(Descriptor->AttackSound);
}

// Damage is the bare attack power; DamageMultiplier is not part of it.
HitInfo GameMonster::MakeHit() {
    HitInfo hit;
    hit.Monster = this;
    hit.Damage = m_fAttackPower;
    hit.Element = Element();
    return hit;
}

// Held effects are released by OnDespawned at the latest. A null effect is not held and gives an
// empty trip.
EffectTrip GameMonster::HoldEffect(Ref<ParticleSystem> effect) {
    return effect ? _heldEffects.emplace_back(effect) : EffectTrip();
}

// Takes the trip by value because OnDespawned passes an element of _heldEffects, which the erase
// below removes. An effect that has already ended is only struck from the list. One that was not
// held is still despawned.
void GameMonster::ReleaseEffect(EffectTrip effect) {
    if (effect.IsUnderWay()) ParticleUtil::Despawn(effect.effect());
    std::erase_if(_heldEffects, [&](const EffectTrip& held) { return held == effect; });
}

} // namespace halvek
