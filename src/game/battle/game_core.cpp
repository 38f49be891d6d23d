/*
 * Runs the tank's hit points, from crew changes and hits to healing and the end of the stage.
 * Create sets the controller before Init, which reports through it, reads the crew and then
 * listens for crew and level changes. A hit passes OnDamaged and the repeat mask, then
 * ProcessDamaged settles the damage, reports it and, at zero or below, tells the controller the
 * tank is lost. FixedUpdate clears the mask and pushes walking monsters off the front.
 */
#include "game/battle/game_core.h"

#include "framework/fx/spawn_pool_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_character.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/battle/resource_manager.h"
#include "game/battle/targetable.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/game_rule.h"
#include "game/data/tables/halvek_monster.h"
#include "game/data/tables/halvek_tank.h"
#include "game/monster/game_monster.h"

namespace halvek {
namespace {

constexpr int kCollapseEffectCount = 15;

/// A monster deeper in the tank than the first is put back to the second, so that it stays in contact.
constexpr float kPushOverlap = 0.1f;
constexpr float kRestingOverlap = 0.09f;

// Adds in 64 bits so that the clamp sees the true sum: 2147483647 plus 1 stays 2147483647. Callers
// widen before negating, because the lowest int has no positive counterpart.
int ClampedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace

float GameCore::TankCrew::UpdateCharacter() {
    if (!m_member) return 0.0f;
    return m_fAddedHP = m_member->hitPoint();
}

Ref<GameCore> GameCore::Create(int tankId, Ref<Object> go, Ref<GameController> controller) {
    const Ref<GameCore> core = go->AddComponent<GameCore>();
    core->SetController(controller);
    core->Init(tankId);
    return core;
}

std::vector<GameResourceEntry> GameCore::GetPreloadEntries(int tankId) {
    const std::string name = "Tank_Collapse_" + std::to_string(tankId);
    return {{std::string(SpawnPoolUtil::kParticle), name,
             G::ResourceManager().LoadGameResource(name, "GameParticle"), kCollapseEffectCount}};
}

void GameCore::Init(int tankId) {
    const Vector2 size = G::GameSettings().TankCollisionSize;
    const Vector3 at = transform().position();
    _targetable = object().AddComponent<Targetable>();
    _targetable->OnHitEvent.Add({this, &GameCore::OnDamaged});
    _targetable->CollisionSize = size;
    _collision = CollisionManager::CreateInstance(CollisionLayer::Core, object(), at.x, at.z, size.x, size.y,
                                                  _targetable);
    InitTank(tankId);
    // The starting hit points count as healing: a tank of 1000 that takes 300 has totals of 1000
    // and 300, and their difference is the 700 left.
    _totalCoreHeal = m_iMaxHp.Value();
    ReportHp();

    // Subscribed after InitTank has read the characters in play. The events are static and outlive
    // the tank, so OnDestroy must take out the same three handlers.
    PartyController::onPlayCharacterAdded.Add({this, &GameCore::OndPlayCharacterAdded});
    PartyController::onPlayCharacterDeleted.Add({this, &GameCore::OnPlayCharacterDeleted});
    Unit::onLevelUp.Add({this, &GameCore::OnUnitLevelUp});
}

void GameCore::OnDestroy() {
    PartyController::onPlayCharacterAdded.Delete({this, &GameCore::OndPlayCharacterAdded});
    PartyController::onPlayCharacterDeleted.Delete({this, &GameCore::OnPlayCharacterDeleted});
    Unit::onLevelUp.Delete({this, &GameCore::OnUnitLevelUp});
}

void GameCore::InitTank(int argTankID) {
    m_iTankID = argTankID;
    const auto row = HalvekTank::GetData(argTankID);
    m_eElement = row ? row->element() : CharacterElement::Neutral;
    for (const Ref<GameCharacter>& character : PartyController::playCharacters()) AddCrew(character);
    m_iHp.SetValue(UpdateMaxHp());
}

// Deactivating leaves currentCore as it is until another tank is activated. The current core is
// set before the event, so handlers that read it see the new one.
void GameCore::SetState(bool active) {
    _collision->SetEnable(active);
    _isActive = active;
    if (!active) return;
    s_currentCore = this;
    onCoreChanged.Call(this);
    ReportHp();
}

void GameCore::ReportHp() {
    Controller()->OnCoreHpChanged(TeamIndex, m_iMaxHp.Value(), m_iHp.Value());
}

bool GameCore::AddCrew(Ref<GameCharacter> character) {
    if (std::ranges::count(m_lstPlayMemberEffects, character, &TankCrew::member) > 0) return false;
    m_lstPlayMemberEffects.emplace_back(character);
    return true;
}

bool GameCore::DelCrew(Ref<GameCharacter> character) {
    return std::erase_if(m_lstPlayMemberEffects,
                         [&](const TankCrew& crew) { return crew.member() == character; }) > 0;
}

int GameCore::UpdateMaxHp() {
    const auto tank = UserManager::GetTank(m_iTankID);
    float sum = tank ? tank->hitPoint() : 0.0f;
    for (TankCrew& crew : m_lstPlayMemberEffects) sum += crew.UpdateCharacter();
    // Floored once, after the sum: 1000.5 and 200.7 give 1201, where flooring each would give
    // 1200. The current hit points are left to the caller.
    m_iMaxHp.SetValue(FloorToInt(sum));
    return m_iMaxHp.Value();
}

void GameCore::OndPlayCharacterAdded(Ref<GameCharacter> character) {
    if (character && AddCrew(character)) UpdateMaxHp();
}

void GameCore::OnPlayCharacterDeleted(Ref<GameCharacter> character) {
    // Losing a member only caps the tank: with 300 of 1000 gone, 900 hit points become 700 and 500
    // stay 500.
    if (character && DelCrew(character)) m_iHp.SetValue(std::min(m_iHp.Value(), UpdateMaxHp()));
}

void GameCore::OnUnitLevelUp(std::shared_ptr<Unit> unit) {
    bool changed = false;
    for (TankCrew& crew : m_lstPlayMemberEffects) {
        if (!unit || !crew.member() || crew.member()->unitData() != unit) continue;
        const float before = crew.addedHp();
        changed |= crew.UpdateCharacter() != before;
    }
    if (changed) UpdateMaxHp();
}

void GameCore::OnDamaged(Ref<Object> source, const HitInfo& info) {
    if (!object().activeSelf() || TeamIndex != Controller()->Party()->CurrentTeamIndex()) return;
    if (!MaskRepeatedHit(source, info)) ProcessDamaged(source, info);
}

/// A volley aimed at the party blasts the tank behind it many times over; only one of each kind counts.
bool GameCore::MaskRepeatedHit(const Ref<Object>& source, const HitInfo& info) {
    if (!source || !info.Bullet) return false;
    // Only bullets with damage layers that also target the party are masked; other hits count each
    // time.
    const BulletProperty& property = info.Bullet->Property();
    if (!property.DamageLayers || !property.Targets(CollisionLayer::Player)) return false;

    // Clones are matched by their template: of three from one template in a step the first counts,
    // while another template still gets its own hit.
    const Ref<Object> prefab = SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject).PrefabOf(*source);
    if (std::ranges::count(_bulletMaskList, prefab) > 0) return true;
    _bulletMaskList.push_back(prefab);
    return false;
}

void GameCore::ProcessDamaged(const Ref<Object>& source, const HitInfo& info) {
    GameController& controller = *Controller();
    // The InvincibleEnabled flag drops the hit unreported, unlike the Invincible condition below,
    // which reports the raw damage with a final 0.
    if (controller.ResultState() || InvincibleEnabled || !IsAlive()) return;

    const Ref<Transform> from = source ? &source->transform() : nullptr;
    const Vector3 offset = info.HitPosition && from ? *info.HitPosition - from->position() : Vector3();
    const auto reportHit = [&](int damage, std::optional<int> finalDamage) {
        controller.OnCoreHit(from, static_cast<float>(m_iMaxHp.Value()), info.Bullet, offset, damage,
                             finalDamage);
    };
    if (GetCondition(CoreCondition::Invincible).Active()) return reportHit(FloorToInt(info.Damage), 0);

    const int finalDamage = GetFinalDamage(info);
    // Counted before the subtraction and only up to what is left: with 50 hit points, a hit of 80
    // adds 50 here and leaves the tank at -30.
    _totalCoreDamage = ClampedSum(_totalCoreDamage, std::min(finalDamage, m_iHp.Value()));
    m_iHp.SetValue(ClampedSum(m_iHp.Value(), -std::int64_t{finalDamage}));
    if (GetCondition(CoreCondition::Defense).Active()) {
        reportHit(FloorToInt(info.Damage), finalDamage);
    } else {
        reportHit(finalDamage, std::nullopt);
    }
    ReportHp();
    SoundManager::ReqPlayEffectGroup("Wall_" + info.WeaponSoundType + "Hit");

    // Comes after the report but before the life check, so in this mode a lethal hit does not end
    // the stage.
    if (G::GameContext().DevTestMode) m_iHp.SetValue(m_iMaxHp.Value());
    if (!IsAlive()) controller.OnCoreDestroyed();
}

int GameCore::GetFinalDamage(const HitInfo& info) {
    const std::shared_ptr<ICharacterBase> attacker = info.Monster ? info.Monster->halvekCharacter() : nullptr;
    const float critical =
        UnitExtensions::CheckCritical(attacker) ? UnitExtensions::GetCriticalDamage(attacker) : 1.0f;
    const float taken = info.Damage * CharacterElementExtensions::GetTakenRate(m_eElement, info.Element);
    return ProcessTankSkillOnDamaged(info, FloorToInt(critical * taken));
}

void GameCore::ProcessDamagedByMaxHpPercent(float percent) {
    // Only the tank's own element is taken at full rate.
    ProcessDamaged(object(), {.Damage = m_iMaxHp.Value() * percent, .Element = m_eElement});
}

void GameCore::SetDefense(float duration, float armorRate) {
    ConditionItem<CoreCondition>& defense = GetCondition(CoreCondition::Defense);
    // The longer time wins whatever the rate: with 5 seconds left, a stronger armor for 3 is
    // ignored, and a weaker one for 8 replaces it.
    if (!defense.Active() || defense.RemainTime() < duration) defense.Set(armorRate, duration);
}

float GameCore::GetIndestructibleDamage(float damage) const {
    // Ordered from high to low, as the first match decides, judged on what the full damage would
    // leave. From 600, 80 leaves 520 and stays 80, 200 leaves 400 and becomes 100, and 590 leaves
    // 10 and becomes 0.
    constexpr std::pair<float, float> kShareAboveHp[] = {{500, 1.0f}, {250, 0.5f}, {100, 0.25f}, {50, 0.1f}};
    for (const auto& [hp, share] : kShareAboveHp) {
        if (m_iHp.Value() - damage > hp) return damage * share;
    }
    return 0.0f;
}

void GameCore::FixedUpdate() {
    _bulletMaskList.clear();
    ProcessCheckTankSkill();
    if (CollisionInstanceExtensions::IsInitAndEnable(_collision) && IsAlive()) PushMonstersBack();
}

void GameCore::PushMonstersBack() {
    const float front = transform().position().z + _targetable->CollisionSize.y * 0.5f;
    const HeldResults touching(CollisionManager::QueryByBox(CollisionLayer::Enemy, _collision->Bounds(),
                                                            CollisionManager::kAll,
                                                            CollisionPredicate::TargetablePredicate));
    for (const CollisionInfo& info : touching) {
        const Ref<GameMonster> monster = info.Go->GetComponent<GameMonster>();
        if (!monster || monster->Descriptor->Flying) continue;
        const Vector3 at = monster->Position();
        const float overlap = front - (at.z - info.Targetable->CollisionSize.y * 0.5f);
        // With the front at 1 and the monster's near edge at 0.85, the overlap is 0.15; it moves
        // 0.06 and keeps 0.09, so it is not pushed again until it comes deeper.
        if (overlap > kPushOverlap) monster->SetPosition({at.x, at.y, at.z + overlap - kRestingOverlap});
    }
}

void GameCore::AddHp(int amount) {
    const int before = m_iHp.Value();
    m_iHp.SetValue(std::min(ClampedSum(before, amount), m_iMaxHp.Value()));
    // Only the real gain is counted: at 950 of 1000, an amount of 100 adds 50.
    _totalCoreHeal = ClampedSum(_totalCoreHeal, m_iHp.Value() - before);
}

void GameCore::Revive() {
    m_iHp.SetValue(m_iMaxHp.Value());
    // The whole maximum counts, not the gain from below zero, since lethal damage was also counted
    // only down to zero.
    _totalCoreHeal = ClampedSum(_totalCoreHeal, m_iMaxHp.Value());
    ReportHp();
}

bool GameCore::HealCompletely() {
    const int gain = ClampedSum(m_iMaxHp.Value(), -std::int64_t{m_iHp.Value()});
    if (gain <= 0) return false;
    m_iHp.SetValue(m_iMaxHp.Value());
    _totalCoreHeal = ClampedSum(_totalCoreHeal, gain);
    if (_isActive) Controller()->OnCoreHeal(gain, std::nullopt);
    ReportHp();
    return true;
}

bool GameCore::CanHealBy(float percent) const {
    return object().activeSelf() && percent > 0.0f && IsAlive();
}

void GameCore::HealByMaxHpPercent(float percent, std::optional<float> duration) {
    if (!CanHealBy(percent)) return;
    const int amount = FloorToInt(m_iMaxHp.Value() * percent);
    AddHp(amount);
    // Listeners get the asked amount, which may exceed what the cap let through.
    if (_isActive) Controller()->OnCoreHeal(amount, duration);
    ReportHp();
}

void GameCore::HealByBodyHpPercent(float percent) {
    if (!CanHealBy(percent)) return;
    const int amount =
        FloorToInt(GameRule::Data().GetCoreHpWithoutMutiplierBonus(G::GameContext().UserLevel) * percent);
    AddHp(amount);
    Controller()->OnCoreHeal(amount, std::nullopt);
    ReportHp();
}

void GameCore::RegenHp(int healPerSec) {
    // Each call starts a routine of its own, so rates add up: 5 and 10 heal 15 a second.
    StartRoutine(ProcessRegenHp(healPerSec));
}

Routine GameCore::ProcessRegenHp(int healPerSec) {
    while (true) {
        co_yield WaitFixedSeconds(1.0f);
        // Ends for good once a tick finds the tank fallen; a later revival does not bring it back.
        if (!IsAlive()) co_return;
        AddHp(healPerSec);
        ReportHp();
    }
}

void GameCore::ShowWaveSkipEffect(float duration) {
    StartRoutine(ProcessWaveSkipEffect(duration));
}

Routine GameCore::ProcessWaveSkipEffect(float duration) {
    // Only this routine despawns it: a second return could take the clone from its next user.
    const auto effect =
        ParticleUtil::Spawn(ParticleCategory::Skill, "EndlessWaveSkipEffect", transform(), {}, false, false);
    // The shorter time wins, so an effect that lives 2 seconds is not held for a duration of 3.
    co_yield WaitFixedSeconds(std::min(duration, ParticleUtil::GetMaxLifeDuration(effect)));
    ParticleUtil::Despawn(effect);
}

} // namespace halvek
