/*
 * Runs one party member through a battle. `Init` binds its data and builds inactive weapon forms
 * from the shooting skill, then `InitComplete` adds the hit box and switches the forms on; the
 * overload without a unit calls it itself, while the one with a unit leaves that to the caller.
 * Hits arrive through the `Targetable` event and turn into a silence, a faint routine or a call to
 * the party. Faint and invincibility together decide the box and the tint. Pooled effects are
 * listed while they hang here, so that they can go back before the character is destroyed.
 */
#include "game/battle/game_character.h"

#include "framework/fx/game_resource_pool_loader.h"
#include "framework/fx/spawn_pool_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/character_animator.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/melee_form.h"
#include "game/battle/party_controller.h"
#include "game/battle/resource_manager.h"
#include "game/battle/skill_base.h"
#include "game/battle/targetable.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/active_skill.h"
#include "game/data/tables/character.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr Color kFaintTint{1.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kInvincibleTint{1.0f, 0.8745098f, 0.8745098f, 0.5f};
constexpr Vector3 kFaintScale{1.0f, 0.5f, 1.0f};
constexpr Vector3 kStunEffectPosition{0.0f, 15.0f, 0.0f};
constexpr int kDoubleSkillCountOption = 2;

} // namespace

bool GameCharacter::ShootingSkillController::SetSkill(const std::shared_ptr<ShootingSkill>& skill,
                                                      GameCharacter& character) {
    if (!skill || skill->Id() == m_iSkillID) return false;
    ClearSkill();
    m_iSkillID = skill->Id();
    for (std::size_t i = 0; i < skill->ShootingForm.size(); ++i) {
        // The index counts forms that could not be created too, so names stay tied to the skill's
        // list: if form 0 of skill 12 is missing, the next is still `12_1`.
        const auto form =
            ShootingFormBase::Create(skill->ShootingForm[i], Format("{0}_{1}", m_iSkillID, i), character);
        if (!form) continue;
        // One melee form is enough to make the whole skill count as melee.
        if (form.As<MeleeFormBehaviour>()) m_bMeleeSkill = true;
        // `ClearSkill` has just put the detection range here as a floor. With a floor of 10, forms
        // reaching 8 and 14 give 14, while forms reaching 6 and 8 leave 10.
        m_fAttackRange = std::max(m_fAttackRange, form->GetAttackRange());
        m_lstShootingForms.push_back(form);
    }
    return true;
}

void GameCharacter::ShootingSkillController::ClearSkill() {
    // Destruction waits for the end of the frame, and until then the old forms would fire on.
    SetActive(false);
    // The member list is emptied before the first form is destroyed, so nothing that reads it
    // meanwhile meets a dying form.
    for (const Ref<ShootingFormBase>& form : std::exchange(m_lstShootingForms, {})) {
        if (form) form->object().Destroy();
    }
    // Forgetting the id lets the same skill be set again, which `SetSkill` would otherwise refuse
    // as unchanged.
    m_iSkillID = 0;
    m_bMeleeSkill = false;
    m_fAttackRange = G::GameSettings().PlayerTargetDetectionRange.y;
}

void GameCharacter::ShootingSkillController::SetActive(bool active) {
    for (const Ref<ShootingFormBase>& form : m_lstShootingForms) {
        if (form) form->object().SetActive(active);
    }
}

std::vector<GameResourceEntry> GameCharacter::ShootingSkillController::GetPreloadEntries() const {
    std::vector<GameResourceEntry> entries;
    for (const Ref<ShootingFormBase>& form : m_lstShootingForms) {
        std::ranges::move(form->GetPreloadEntries(), std::back_inserter(entries));
    }
    return entries;
}

void GameCharacter::OnCreate() {
    _animator = GetComponent<CharacterAnimator>();
    object().SetLayerRecursively(RenderLayer::Near);
    _targetable = object().AddComponent<Targetable>();
    _targetable->OnHitEvent.Add({this, &GameCharacter::OnDamaged});
}

void GameCharacter::OnDestroy() {
    // Walks a copy, because `DespawnParticle` erases from the list itself.
    for (const Effect& effect : CopyOf(m_lstSpawnedParticle)) DespawnParticle(effect);
    _collision = nullptr;
    // The event belongs to the class and not to one hero, so a handler left on it would outlast
    // this character.
    UnitHero::onEvolve.Delete({this, &GameCharacter::OnEvolve});
}

// Only a true result means that the weapons are loaded and evolution is being listened to. A false
// one may come after the descriptor or the unit has already been stored.
bool GameCharacter::Init(Ref<GameController> controller, Ref<GameCharacterController> characterController,
                         Ref<Transform> spawnPoint, const std::shared_ptr<Unit>& unit) {
    if (!unit) {
        Debug::LogError("GameCharacter.Init() is failed! Unit is null");
        return false;
    }
    _descriptor = unit->characterData();
    if (!_descriptor) {
        Debug::LogErrorFormat("GameCharacter.Init() is failed! not exist Character id = {0}",
                              unit->characterID());
        return false;
    }
    m_unitData = unit;
    m_charData = unit->halvekCharData();
    if (!m_charData) {
        Debug::LogErrorFormat("GameCharacter.Init() is failed! not exist HalvekCharData id = {0}",
                              unit->characterID());
        return false;
    }

    SetController(controller);
    _characterController = characterController;
    _spawnPoint = spawnPoint;
    AttackCooldownModifier = 1.0f;
    // Comes after the unit, its data and the controller are stored: the skill id is looked up in
    // the former, and the latter is told about the new forms.
    LoadShootingSkill();
    UnitHero::onEvolve.Add({this, &GameCharacter::OnEvolve});
    return true;
}

void GameCharacter::Init(Ref<GameController> controller, Vector2 size, Ref<Transform> spawnPoint,
                         std::shared_ptr<Character> descriptor, int index, int teamIndex, bool isAdventurer) {
    SetController(controller);
    _characterController = GetComponent<GameCharacterController>();
    _spawnPoint = spawnPoint;
    _descriptor = std::move(descriptor);
    Index = index;
    TeamIndex = teamIndex;
    IsAdventurer = isAdventurer;
    AttackCooldownModifier = 1.0f;
    // With no unit bound, the skill id comes from the descriptor, and the getters for level,
    // attack power and hit points answer zero.
    LoadShootingSkill();
    InitComplete(size);
}

void GameCharacter::InitComplete(Vector2 size) {
    const Vector3 at = transform().position();
    _targetable->CollisionSize = size;
    // The box lies on the ground plane, so the world's z is passed as its second coordinate.
    _collision = CollisionManager::CreateInstance(CollisionLayer::Player, object(), at.x, at.z, size.x,
                                                  size.y, _targetable);
    // Receivers of the message run before the weapon forms are switched on.
    object().SendMessage("OnInit");
    PlayShootingSkill();
}

void GameCharacter::FixedUpdate() {
    // The box does not follow the transform by itself. Whatever moved the character, queries see
    // it where the last fixed step put it.
    CollisionManager::SetPosition(_collision, transform().position());
}

void GameCharacter::AddGameResourcePool(GameResourcePoolLoader& loader) const {
    loader.AddResourceEntries(GetPreloadEntries());
    if (_activeSkill) loader.AddResourceEntries(_activeSkill->GetPreloadEntries());
}

std::string GameCharacter::charName() const {
    return m_charData ? m_charData->charName() : std::string();
}

int GameCharacter::level() const {
    return m_unitData ? m_unitData->level() : 0;
}

float GameCharacter::attackPower() const {
    return m_unitData ? m_unitData->attackPower() : 0.0f;
}

float GameCharacter::hitPoint() const {
    return m_unitData ? m_unitData->hitPoint() : 0.0f;
}

CharacterElement GameCharacter::Element() const {
    return m_unitData ? m_unitData->element() : CharacterElement::None;
}

// A hero's skill depends on its evolve grade and wins over the rest. Otherwise a positive id in
// the character data is taken, then the descriptor's: 0 in the data and 31 in the descriptor give
// 31. Zero means that no source had one.
int GameCharacter::shootingSkillId() const {
    const auto* hero = dynamic_cast<const UnitHero*>(m_unitData.get());
    if (hero && hero->heroData()) return hero->heroData()->GetSkillID(hero->evolveGrade());
    if (m_charData && m_charData->skillID() > 0) return m_charData->skillID();
    return _descriptor ? _descriptor->ShootingSkillId() : 0;
}

void GameCharacter::LoadShootingSkill() {
    m_shootingSkillCtrl.SetSkill(ShootingSkill::GetData(shootingSkillId()), *this);
    // Told even when `SetSkill` changed nothing, so the controller must cope with a repeated call.
    if (_characterController) _characterController->OnShootingFormChanged();
}

void GameCharacter::OnEvolve(std::shared_ptr<UnitHero> hero) {
    // The event is raised for whichever hero evolved, so each character picks out its own unit.
    if (hero != m_unitData) return;
    LoadShootingSkill();
    GameResourcePoolLoader loader;
    loader.AddResourceEntries(GetPreloadEntries());
    // The new forms' resources are requested before those forms can be switched on below.
    loader.LoadResourcePool();
    // One that is still loading its model starts them when it is done.
    if (_collision) PlayShootingSkill();
}

// Attack speed divides the cooldown: a modifier of 1 with an active speed of 2 gives 0.5, half the
// wait. Without the condition the divisor is 1, whatever value it last held.
float GameCharacter::GetCooldownMultiplier() const {
    return AttackCooldownModifier /
           _condition.GetItem(CharacterCondition::AttackSpeed).GetValueOrDefault(1.0f);
}

bool GameCharacter::CanAttack() const {
    return !_isFaint && !Has(CharacterCondition::Silence) && !Has(CharacterCondition::SpearThrowSkill) &&
           !Controller()->WaveManager().IsSkipWave && !Controller()->ResultState();
}

// Differs from `CanAttack` on purpose-built cases: siege mode stops only movement, silence stops
// only attacks, and the spear throw stops both.
bool GameCharacter::HoldMove() const {
    return Has(CharacterCondition::SiegeModeSkill) || Has(CharacterCondition::SpearThrowSkill);
}

bool GameCharacter::CanAutoPlay() const {
    return UserManager::isAutoPlay().Value();
}

void GameCharacter::OnDamaged(Ref<Object>, const HitInfo& info) {
    // A character that is fainted or invincible ignores the whole hit, its silence included, so
    // further hits neither lengthen nor restart a faint.
    if (Controller()->ResultState() || _isFaint || Has(CharacterCondition::Invincible)) return;
    // The new duration replaces what is left, even if shorter: 5 seconds remaining and a hit of 2
    // leave 2.
    if (info.SilenceDuration > 0.0f) GetCondition(CharacterCondition::Silence).Set(info.SilenceDuration);
    if (info.FaintDuration > 0.0f) StartRoutine(ProcessFaint(info.FaintDuration));
    // Goes to the party rather than to this character's own condition.
    if (info.InvincibleDuration > 0.0f) Controller()->Party()->OnCharacterInvincible(info.InvincibleDuration);
}

Routine GameCharacter::ProcessFaint(float duration) {
    // The flag is set before the party hears of it, so whatever it does in response already sees
    // `IsFaint()` as true.
    SetFaint(true);
    Controller()->Party()->OnCharacterFaint(duration);
    SoundManager::ReqPlayEffectGroup("Character_Mezz");
    ShowStunEffect(duration);
    co_yield WaitFixedSeconds(duration);
    SetFaint(false);
}

void GameCharacter::SetFaint(bool faint) {
    _isFaint = faint;
    // Reads `_isFaint`, so it must follow the assignment.
    ShowVulnerability();
    transform().SetLocalScale(faint ? kFaintScale : Vector3(1.0f));
    if (_characterController) _characterController->SetTrackerEnable(!faint);
}

void GameCharacter::ShowStunEffect(float duration) {
    const Effect prefab = ParticleUtil::FindPrefab("Character_Stun");
    if (!prefab) return;
    const auto spawn = [this, prefab] {
        const Effect effect = SpawnParticle(ParticleCategory::Default, prefab, RenderLayer::Near, true);
        ParticleUtil::SetSizeScale(effect, prefab, 1.0f);
        // `SpawnParticle` has placed the effect by its template, so the raised position has to be
        // applied afterwards.
        if (effect) effect->transform().SetLocalPosition(kStunEffectPosition);
        return effect;
    };
    StartRoutine(ParticleUtil::ProcessEveryEmitDuration(prefab, duration, spawn));
}

void GameCharacter::SetInvincible(float duration) {
    // Must be read before the timer changes. If a routine is already waiting, it simply waits
    // longer: with 3 seconds left and 5 asked for, the same one ends after 5.
    const bool wasInvincible = Has(CharacterCondition::Invincible);
    GetCondition(CharacterCondition::Invincible).SetIfLongerThan(duration);
    if (!wasInvincible) StartRoutine(ProcessInvincible());
}

// Watches the condition instead of waiting a fixed time, so extending or clearing the timer moves
// the end with it.
Routine GameCharacter::ProcessInvincible() {
    ShowVulnerability();
    while (Has(CharacterCondition::Invincible)) co_yield NextFixedStep;
    ShowVulnerability();
}

/// Fainting and invincibility overlap, so the end of either must leave in place what the other needs.
void GameCharacter::ShowVulnerability() {
    const bool invincible = Has(CharacterCondition::Invincible);
    // If a faint ends while invincibility still has 2 seconds to run, the box stays disabled and
    // only the tint changes. While both hold, the faint tint wins.
    if (_collision) _collision->SetEnable(!_isFaint && !invincible);
    SetColor(_isFaint ? kFaintTint : invincible ? kInvincibleTint : Color::Clear());
}

Routine GameCharacter::ProcessEnableCharacterCollision(bool enable, float delay) {
    co_yield WaitFixedSeconds(delay);
    // Sets the box without regard to faint or invincibility, and the next `ShowVulnerability`
    // decides it anew.
    if (_collision) _collision->SetEnable(enable);
}

void GameCharacter::SetColor(const Color& color) {
    if (_animator) _animator->SetColor(color);
}

void GameCharacter::ResetAnimation() {
    if (!_animator) return;
    _animator->ResetAnimation();
    _animator->SetShadowEnable(true);
}

GameCharacter::Effect GameCharacter::SpawnParticle(ParticleCategory, Effect prefab, ParticleUtil::Layer layer,
                                                   bool autoDespawn) {
    return SpawnParticle(SpawnPool::Find(SpawnPoolUtil::kParticle), prefab, layer, autoDespawn);
}

GameCharacter::Effect GameCharacter::SpawnParticle(Ref<SpawnPool> pool, Effect prefab,
                                                   ParticleUtil::Layer layer, bool autoDespawn) {
    if (!pool || !prefab) return {};
    const Transform& placement = prefab->transform();
    Object& instance = *pool->Spawn(prefab->object(), transform().position() + placement.localPosition(),
                                    transform().rotation() * placement.localRotation());
    if (layer) instance.SetLayerRecursively(*layer);
    instance.SetParent(object());
    // Position and scale are written again as local values once the parent is set, so the effect
    // sits on the character just as its template lays it out.
    instance.transform().SetLocalPosition(placement.localPosition());
    instance.transform().SetLocalScale(placement.localScale());

    const Effect effect = instance.GetComponent<ParticleSystem>();
    // A pooled clone may come back while still listed from an earlier trip, and must not be
    // entered twice.
    if (std::ranges::count(m_lstSpawnedParticle, effect) == 0) m_lstSpawnedParticle.push_back(effect);
    if (autoDespawn) StartRoutine(ProcessDespawnAfterLifetime(pool, effect));
    return effect;
}

Routine GameCharacter::ProcessDespawnAfterLifetime(Ref<SpawnPool> pool, Effect effect) {
    // The serial identifies this one loan of the clone. If it was 7 and the pool now says 8, the
    // loop ends without touching the effect.
    const std::uint64_t trip = pool->SpawnSerial(effect->object());
    const ActiveTimer life(TimerUpdateType::Update, ParticleUtil::GetMaxLifeDuration(effect));
    // Once despawned by somebody else, the same clone may be playing for another owner.
    while (effect && pool->SpawnSerial(effect->object()) == trip) {
        // A clone that has been deactivated goes back at once, without waiting for its lifetime to
        // run out.
        if (!life.Active() || !effect->object().activeInHierarchy()) {
            DespawnParticle(pool, effect);
            co_return;
        }
        co_yield NextFrame;
    }
}

void GameCharacter::DespawnParticle(Effect effect) {
    DespawnParticle(SpawnPool::Find(SpawnPoolUtil::kParticle), effect);
}

void GameCharacter::DespawnParticle(Ref<SpawnPool> pool, Effect effect) {
    std::erase(m_lstSpawnedParticle, effect);
    // An effect that no longer hangs here may be in use by another owner, so it is only struck
    // from the list.
    if (!effect || effect->object().parent() != &object()) return;
    // Drops the live particles, so that the next user of the clone does not start with them.
    effect->Clear();
    if (pool) SpawnPoolUtil::Despawn(*pool, effect->transform());
}

void GameCharacter::ReturnPooledChildren() {
    const Ref<SpawnPool> effects = SpawnPool::Find(SpawnPoolUtil::kParticle);
    // Children leave the character during the loop, so it walks a copy of the list.
    for (const Ref<Object>& child : object().CopyChildren()) {
        if (const Ref<BulletBase> bullet = child->GetComponent<BulletBase>()) {
            bullet->Despawn(false);
        } else if (effects && effects->PrefabOf(*child)) {
            // One that has played out may still be hanging here.
            effects->Despawn(*child);
            // Moved under the pool's object, as a clone left here would be destroyed along with
            // the character. Children that are neither bullets nor clones of this pool stay.
            child->SetParent(effects->object());
        }
    }
    m_lstSpawnedParticle.clear();
}

void GameCharacter::InitSkill(int skillId, Ref<Object> root) {
    const auto row = halvek::ActiveSkill::GetData(skillId);
    const Ref<SkillBase> skill = row ? InitSkillBase(*row, root) : nullptr;
    // A missing row or prefab leaves the previous active skill and its id in place.
    if (!skill) return;
    _activeSkill = skill;
    ActiveSkillId = skillId;
    // Comes after `InitSkillBase` has run the skill's own `Init`, and doubles the count found
    // then: 3 becomes 6.
    if (G::GameContext().PartyOption == kDoubleSkillCountOption) skill->Count *= 2;
    if (row->InitialCoolDownActivated) {
        // Starts the skill on its full cooldown. This precedes `OnSkillInit`, which is handed the
        // remaining time.
        skill->SetCoolDown(skill->GetCoolDown());
        skill->TaggedOut();
    }
    Controller()->OnSkillInit(Index, {skill, &SkillBase::Use}, row->InitialCoolDownActivated,
                              skill->RemainCoolTime(), skill->GetCoolDown());
}

Ref<SkillBase> GameCharacter::InitSkillBase(const halvek::ActiveSkill& row, Ref<Object> root) {
    const Ref<Object> prefab = G::ResourceManager().LoadGameResource(row.Id(), "ActiveSkill");
    const Ref<SkillBase> original = prefab ? prefab->GetComponent<SkillBase>() : nullptr;
    if (!original) return {};
    const Ref<SkillBase> skill = Instantiate(*original, root);
    // `Init` runs on the new instance, so the loaded prefab is not the one being set up.
    skill->Init(Controller(), this, row.ParameterBases, row.UseToggleAction, row.BaseCoolDown);
    return skill;
}

void GameCharacter::Summon(Ref<Object>) {
    // Each character can be summoned once, even with count to spare: 3 drops to 2 and stays there.
    // Setting a new count does not clear the flag.
    if (!IsSummonable()) return;
    --_summonableCount;
    _isSummoned = true;
}

std::string GameCharacter::UnsummonComment() const {
    return _descriptor ? _descriptor->UnsummonComment : std::string();
}

} // namespace halvek
