/*
 * Takes bullets from the pool of in-game objects, launches them and gives them back. The Spawn
 * overloads place an object through CreateInstance and fill in its controller, property and
 * damage; ApplyProperty then builds collision, effects, speed and timers, and Launch sends OnInit,
 * on which the move components start. FixedUpdate ends a flight by time or distance, and
 * OnDespawned takes apart what ApplyProperty built. Objects are reused, so whatever one flight
 * changes must be reset in OnSpawned or set again before the next launch.
 */
#include "game/battle/bullet/bullet_base.h"

#include "engine/math/random.h"
#include "engine/render/trail_renderer.h"
#include "framework/fx/spawn_pool_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_arc_move_types.h"
#include "game/battle/bullet/bullet_extras.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

/// Effects beyond this depth are drawn among the monsters, and nearer ones in front of the tank.
constexpr float kNearEffectDepth = 35.0f;
/// A trail is drawn in after a hit within this time.
constexpr float kTrailTimeAfterHit = 0.1f;
constexpr float kTailGraceTime = 0.1f;

SpawnPool& BulletPool() {
    return SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject);
}

Ref<BulletBase> BulletOf(const Ref<Object>& go) {
    return go ? go->GetComponent<BulletBase>() : nullptr;
}

void PlayBulletSound(const std::string& name) {
    if (!name.empty()) SoundManager::ReqPlayEffectGroup(name);
}

} // namespace

void BulletBase::Describe(Fields<BulletBase>& fields) {
    HALVEK_FIELDS(fields, MuzzleFlashEffect, BulletEffect, TailEffect, HitEffect, CrashEffect,
                  DisappearEffect, CollisionSize, Speed, AttackDamage, HitPoint, DamageRate, HitCount,
                  AttackFreezeOnHit, AttackFreezeDuration, KnockBackOnHit, KnockBackChance, KnockBackDuration,
                  KnockBackDistance, KnockBackDirectionOrient, SlowOnHit, SlowPercent, SlowDuration,
                  FaintDuration, SilenceDuration, InvincibleDuration, FireSound, HitSound, Shadow,
                  ShadowScale, m_ignoreBoundaries);
}

Ref<Object> BulletBase::CreateInstance(Ref<Object> prefab, const Vector3& position,
                                       const Quaternion& rotation) {
    // A prefab without a BulletBase is refused before anything is taken from the pool. The
    // prefab's own placement serves as an offset to the one asked for.
    if (!BulletOf(prefab)) return {};
    const Transform& placement = prefab->transform();
    return BulletPool().Spawn(*prefab, placement.localPosition() + position,
                              rotation * placement.localRotation());
}

Ref<Object> BulletBase::CreateInstance(Ref<GameCharacter> character, Ref<Object> prefab,
                                       const Vector3& position, const Quaternion& rotation) {
    // Init takes the wave manager from the character's controller, so a character without one
    // fires nothing.
    if (!character || !character->Controller()) return {};
    const Transform& origin = character->SpawnPoint() ? *character->SpawnPoint() : character->transform();
    return CreateInstance(prefab, origin.localPosition() + position, origin.localRotation() * rotation);
}

Ref<BulletBase> BulletBase::Spawn(Ref<GameController> controller, Ref<Object> prefab, const Vector3& position,
                                  const Quaternion& rotation, const BulletProperty& property,
                                  float attackDamage, float hitPoint) {
    const Ref<BulletBase> bullet =
        controller ? BulletOf(CreateInstance(prefab, position, rotation)) : nullptr;
    if (!bullet) return {};
    bullet->InitController(controller);
    // Property, damage and hit points must be in place before Init, whose OnInit message may
    // already use them. The bullet returned can have ended by then, for instance when its move
    // found no target.
    bullet->_property = property;
    bullet->AttackDamage = attackDamage;
    bullet->HitPoint = hitPoint;
    bullet->Init();
    return bullet;
}

Ref<BulletBase> BulletBase::Spawn(Ref<GameCharacter> character, Ref<Object> prefab, const Vector3& position,
                                  const Quaternion& rotation) {
    const Ref<BulletBase> bullet = BulletOf(CreateInstance(character, prefab, position, rotation));
    if (bullet) bullet->Init(character);
    return bullet;
}

Ref<BulletBase> BulletBase::Spawn(const BulletProperty& property, Ref<Object> prefab, const Vector3& position,
                                  const Quaternion& rotation) {
    const Ref<BulletBase> bullet = BulletOf(CreateInstance(prefab, position, rotation));
    if (bullet) bullet->Init(property.OwnerCharacter, property);
    return bullet;
}

void BulletBase::OnCreate() {
    object().SetLayerRecursively(RenderLayer::Near);
    // Found once per object, and empty for a bullet that cannot be targeted.
    _targetableType = GetComponent<BulletTargetableType>();
}

void BulletBase::OnSpawned() {
    // A flight under a fainted, flattened character leaves its mark on the scale.
    transform().SetLocalScale(BulletPool().PrefabOf(object())->transform().localScale());
    // ApplyProperty starts a life timer only when the property has a life time, so one left from
    // an earlier flight would end this bullet too early.
    _sequence = {};
    _lifeTimer.reset();
}

void BulletBase::Init() {
    ApplyProperty();
    Launch();
}

void BulletBase::Init(Ref<GameCharacter> character) {
    // Filled in place, so that a property that was made is neither moved nor set beside a default one.
    std::optional<BulletProperty> property =
        BulletProperty::CreateBulletProperty(character, {CollisionLayer::Enemy});
    if (!property) property.emplace();
    Init(character, *property);
}

void BulletBase::Init(Ref<GameCharacter> character, const BulletProperty& property) {
    // Goes straight back to the pool, as nothing has been built yet that Despawn would have to
    // end.
    if (!character) return SpawnPoolUtil::Despawn(BulletPool(), transform());
    InitController(character->Controller());
    SetProperty(property);
    AttackDamage = character->attackPower();
    Launch();
}

void BulletBase::InitController(Ref<GameController> controller) {
    if (!controller) return;
    SetController(controller);
    // Taken anew for each launch, so two flights of the same pooled object have different ids.
    _instanceId = controller->WaveManager().NextInstanceId();
}

void BulletBase::SetProperty(const BulletProperty& property) {
    _property = property;
    ApplyProperty();
}

void BulletBase::ApplyProperty() {
    if (_property.LifeTime) SetLifeTime(*_property.LifeTime);
    CreateCollision();
    _bulletEffect = AttachEffect(ChosenEffect(BulletEffect));
    AttachTail();
    _currentSpeed = Speed * _property.SpeedMultiplier;
    // Only the first step's delay starts here. UpdateMoveSequence does the rest from FixedUpdate,
    // beginning at the speed set just above.
    if (!_property.MoveSequence.empty()) _sequence.timer.Start(_property.MoveSequence.front().Delay);
}

void BulletBase::Launch() {
    // Sent after ApplyProperty, because the components that answer it use the collision and the
    // property.
    object().SendMessage("OnInit");
    // A bullet with nowhere to go has ended by now.
    if (isInFlight()) Controller()->WaveManager().OnBulletSpawned(*this);
}

void BulletBase::CreateCollision() {
    const Vector3 at = transform().position();
    const Vector2 size = GetCurrentCollisionSize();
    const Ref<Targetable> targetable = _targetableType ? _targetableType->Targetable() : nullptr;
    // The collision lies in the ground plane, so the bullet's x and z are its two coordinates and
    // height plays no part.
    _collision =
        CollisionManager::CreateInstance(_property.Layer, object(), at.x, at.z, size.x, size.y, targetable);
    // A bullet without a size keeps its collision object, switched off, so code that asks for it
    // still finds one.
    if (_collision && NearlyEqual(CollisionSize, Vector2())) _collision->SetEnable(false);
}

BulletBase::Effect BulletBase::AttachEffect(const Effect& prefab) {
    const Effect effect =
        ParticleUtil::Spawn(ParticleCategory::Bullet, prefab, transform(), GetEffectLayer(), true, false);
    ParticleUtil::SetSizeScale(effect, prefab, _property.BulletEffectScale * _property.Scale);
    return effect;
}

void BulletBase::AttachTail() {
    const Effect prefab = ChosenEffect(TailEffect);
    _tailEffect = AttachEffect(prefab);
    _tailTrail =
        _tailEffect ? _tailEffect->object().GetComponentInChildren<TrailRenderer>(Search::All) : nullptr;
    if (!_tailTrail) return;
    const TrailRenderer& original = *prefab->object().GetComponentInChildren<TrailRenderer>(Search::All);
    // Time and widths come from the prefab because the pooled trail still has those of its last
    // flight. At a scale of 2 a width of 0.4 gives 0.8; scaling the used copy again would give
    // 1.6.
    _tailTrail->time = original.time;
    _tailTrail->startWidth = original.startWidth * _property.BulletEffectScale;
    _tailTrail->endWidth = original.endWidth * _property.BulletEffectScale;
}

/// The tail stays behind and fades out after the bullet has gone.
void BulletBase::ReleaseTail() {
    const Effect tail = std::exchange(_tailEffect, {});
    const Ref<TrailRenderer> trail = std::exchange(_tailTrail, {});
    if (!tail) return;
    tail->Stop();
    // Moved under the particle pool, since a tail left on the bullet would go away with it.
    tail->object().SetParent(SpawnPoolUtil::GetPool(SpawnPoolUtil::kParticle).object());
    // Waits for the slower of particles and trail, plus the grace time: 0.5 and 0.3 seconds give
    // 0.6 in all.
    const float fadeTime = std::max(ParticleUtil::GetMaxLifeDuration(tail), trail ? trail->time : 0.0f);
    Controller()->DespawnObject(SpawnPoolUtil::kParticle, tail->transform(), fadeTime + kTailGraceTime);
}

void BulletBase::FixedUpdate() {
    // Running out of time counts as a death, with effect and fragments, while leaving the field
    // below is silent. Beyond the limit only bullets still heading away are ended, so one that
    // comes in from there can fly on.
    if (_lifeTimer && !_lifeTimer->Active()) return Despawn(true);
    if (transform().position().z > G::GameSettings().bulletMaxDistance && transform().forward().z > 0.0f)
        return Despawn(false);
    if (!_property.MoveSequence.empty()) UpdateMoveSequence();
}

// Alternates between waiting for a step's delay and playing it for its duration, then moves to the
// next step and, after the last, back to the first. Each step starts from the speed and yaw that
// the bullet has at that moment.
void BulletBase::UpdateMoveSequence() {
    const std::vector<BulletMoveSequenceItem>& items = _property.MoveSequence;
    SequenceState& state = _sequence;
    const bool due = !state.timer.Active();
    if (state.playing) {
        // A step that is due counts as complete, so it ends exactly on its target values however
        // late the frame is, and a finished timer is never divided by.
        const float progress = due ? 1.0f : state.timer.ElapsedTime() / state.timer.DurationTime();
        _currentSpeed = Lerp(state.speedStart, state.speedEnd, progress);
        transform().SetEulerAngles({0.0f, Lerp(state.yawStart, state.yawEnd, progress), 0.0f});
        if (!due) return;
        state.index = (state.index + 1) % items.size();
        state.timer.Start(items[state.index].Delay);
        state.playing = false;
    } else if (due) {
        const BulletMoveSequenceItem& item = items[state.index];
        state.speedStart = _currentSpeed;
        state.speedEnd = item.Speed;
        state.yawStart = transform().eulerAngles().y;
        state.yawEnd = item.IsRelativeRotation ? item.Rotation : state.yawStart + item.Rotation;
        state.timer.Start(item.Duration);
        state.playing = true;
    }
}

// The knock-back chance is rolled here, once for each call, so one HitInfo carries the same
// outcome to whatever it is applied to.
HitInfo BulletBase::GetHitInfo(Ref<Targetable> target) {
    HitInfo info{
        .Bullet = this,
        .Damage = FinalDamage(),
        .Element = _property.Element,
        .IsKnockBack = KnockBackOnHit && Random::Value() <= KnockBackChance,
        .KnockBackDuration = KnockBackDuration,
        .KnockBackDistance = KnockBackDistance,
        .SlowMoveSpeed = SlowOnHit,
        .SlowMoveSpeedPercent = SlowPercent,
        .SlowMoveSpeedDuration = SlowDuration,
        .SilenceDuration = SilenceDuration,
        .InvincibleDuration = InvincibleDuration,
        .FaintDuration = FaintDuration,
        .StunDuration = _property.StunDuration,
        .CheckSkillImmune = _property.CheckSkillImmune,
        .WeaponSoundType = _property.WeaponSoundType,
        .OwnerCharacter = _property.OwnerCharacter,
        .IsSkill = _property.IsSkill,
    };
    if (AttackFreezeOnHit) info.FreezeDuration = AttackFreezeDuration;
    if (target && KnockBackOnHit && KnockBackDirectionOrient) {
        const Vector3 away = target->transform().position() - transform().position();
        // The height is dropped before normalizing, so the push runs along the ground at full
        // length even when the bullet is above the target.
        info.KnockBackVector = Normalized(Vector3(away.x, 0.0f, away.z));
    }
    return info;
}

void BulletBase::HitTarget(Ref<Targetable> target, const HitInfo& info) {
    // Deals the same info HitCount times. The target is tested before each hit, so the loop stops
    // if the reference becomes empty on the way.
    for (int i = 0; i < HitCount && target; ++i) target->OnHit(object(), info);
}

void BulletBase::OnFireEvent() {
    const Effect flash = ChosenEffect(MuzzleFlashEffect);
    const Ref<Object>& owner = _property.Owner;
    // The character places the flash itself when there is one; otherwise it appears at the owner,
    // or at the bullet when nobody owns it.
    if (owner && _property.OwnerCharacter) {
        _property.OwnerCharacter->SpawnParticle(ParticleCategory::Bullet, flash, RenderLayer::Near, true);
    } else {
        ParticleUtil::Spawn(ParticleCategory::Bullet, flash, owner ? owner->transform() : transform(),
                            RenderLayer::Near, static_cast<bool>(owner), true);
    }
    PlayBulletSound(FireSound);
}

void BulletBase::OnHitEvent(bool despawn) {
    LeaveEffect(HitEffect);
    // Must come before the despawn, because ReleaseTail reads this time to work out how long the
    // tail remains.
    if (despawn && _tailTrail) _tailTrail->time = kTrailTimeAfterHit;
    PlayBulletSound(HitSound);
    if (_property.SkillDamageLabelType > 0)
        Controller()->OnSkillHit(transform().position(), ToInt(FinalDamage()),
                                 _property.SkillDamageLabelType);
}

void BulletBase::OnCrashEvent() {
    LeaveEffect(CrashEffect);
}

void BulletBase::LeaveEffect(const Effects& templates) {
    ParticleUtil::Spawn(ParticleCategory::Bullet, ChosenEffect(templates), transform(), GetLayer(), false,
                        true);
}

void BulletBase::OnHitBoundary(CollisionBoundaryDirection direction) {
    // Boundaries in the list have no effect on this bullet; the rest get the default treatment.
    if (std::ranges::count(m_ignoreBoundaries, direction) == 0) GameControlObject::OnHitBoundary(direction);
}

void BulletBase::Despawn(bool dieTrigger) {
    if (!isInFlight()) return;
    if (dieTrigger) {
        LeaveEffect(DisappearEffect);
        // Fragments are made while this bullet is still out of the pool, so none of them can be
        // given this object and overwrite the property being read.
        if (_property.Fragment) SpawnFragments(*_property.Fragment);
    }
    SpawnPoolUtil::Despawn(BulletPool(), transform());
}

void BulletBase::SpawnFragments(const BulletFragment& fragment) {
    const Ref<Object> prefab = BulletPool().GetPrefab(fragment.Resource);
    BulletProperty property = _property.Copy();
    property.Scale = fragment.Scale;
    // Replaces the whole sequence taken from the parent, whose later steps would otherwise change
    // the speed again.
    if (fragment.Speed) property.MoveSequence = {{.Speed = *fragment.Speed}};

    const int gaps = std::max(fragment.Count - 1, 0);
    for (int i = 0; i <= gaps; ++i) {
        // Spreads the fragments evenly over the angle, both ends included: three over 60 degrees
        // fly at -30, 0 and 30. With no gap there is nothing to divide by, and the one fragment
        // flies straight on.
        const float yaw = gaps == 0 ? 0.0f : -fragment.Angle / 2 + i * fragment.Angle / gaps;
        Spawn(Controller(), prefab, transform().position(), transform().rotation() * Euler(0.0f, yaw, 0.0f),
              property, AttackDamage, HitPoint);
    }
}

void BulletBase::OnDespawned() {
    if (!isInFlight()) return;
    ParticleUtil::Despawn(std::exchange(_bulletEffect, {}));
    // The tail has to leave before the object is reused, and the controller that times its removal
    // is still set here.
    ReleaseTail();
    CollisionManager::DeleteInstance(std::exchange(_collision, nullptr));
    Controller()->WaveManager().OnBulletDespawned(*this);
}

BulletBase::Effect BulletBase::GetEffect(const Effects& templates, CharacterElement element) {
    // The lists are ordered by element, with Neutral first. An element two places after Neutral
    // uses entry 2; if the list is shorter, or that entry is empty, the first one stands in, and
    // an empty list gives no effect.
    const int index = static_cast<int>(element) - static_cast<int>(CharacterElement::Neutral);
    if (index >= 0 && index < std::ssize(templates) && templates[index]) return templates[index];
    return templates.empty() ? nullptr : templates.front();
}

RenderLayer BulletBase::GetLayer() const {
    return transform().position().z > kNearEffectDepth ? RenderLayer::Mid : RenderLayer::Near;
}

RenderLayer BulletBase::GetEffectLayer() const {
    // Bullets aimed at the player are drawn in front of the others.
    return _property.Targets(CollisionLayer::Player) ? RenderLayer::VeryVeryNear : RenderLayer::Near;
}

float BulletBase::GetEffectiveRange() const {
    // Half the collision's depth reaches ahead of the centre, so a depth of 2 and a range of 10
    // give 11. A random lob counts with its longest throw, and other kinds of movement give 0.
    const float reach = CollisionSize.y * 0.5f;
    if (const auto straight = GetComponent<StraightBulletMoveType>()) return reach + straight->Range;
    if (const auto lob = GetComponent<FixedDistCurvedBulletMoveType>()) return reach + lob->ForwardRangeMax;
    return 0.0f;
}

std::vector<GameResourceEntry> BulletBase::GetPreloadEntries(CharacterElement element) const {
    std::vector<GameResourceEntry> entries;
    for (const Effects* templates :
         {&MuzzleFlashEffect, &BulletEffect, &TailEffect, &HitEffect, &CrashEffect, &DisappearEffect}) {
        // Picks by the same rule as a shot does, so what is preloaded is what the bullet will use
        // for that element.
        if (const Effect effect = GetEffect(*templates, element)) {
            entries.push_back(
                {std::string(SpawnPoolUtil::kParticle), effect->object().name(), effect->object(), 1});
        }
    }
    return entries;
}

void BulletSpawn::Describe(Fields<BulletSpawn>& fields) {
    HALVEK_FIELDS(fields, m_prefabBullet, m_fAngle);
}

void BulletSpawn::Spawn(const BulletProperty& property, const Vector3& position,
                        const Quaternion& rotation) const {
    // The angle turns the shot about its own vertical axis, on top of the rotation asked for.
    BulletBase::Spawn(property, m_prefabBullet, position, rotation * Euler(0.0f, m_fAngle, 0.0f));
}

} // namespace halvek
