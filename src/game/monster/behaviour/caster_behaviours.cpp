/*
 * Runs three support spells that monsters cast on the monsters around them. Each starts its
 * cool-down, winds up with a cast and stops there if the caster can no longer act. Those who
 * benefit are looked up after the cast. Healing and skill immunity are handed out once, while the
 * Defense aura is renewed in FixedUpdate for as long as it lasts.
 */
#include "game/monster/behaviour/caster_behaviours.h"

#include "framework/sound/sound_manager.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"

namespace halvek {
namespace {

constexpr const char* kCasterShield = "Monster_SkillImmuneShield";
constexpr Color kAuraTint{0.0f, 0.0f, 1.0f, 0.4f};
constexpr float kAuraTintHold = 0.1f;
constexpr float kAuraTintFade = 0.5f;

// The component is dereferenced untested, so what is passed in must have gone through
// MonsterPredicate first.
GameMonster& MonsterOf(const CollisionInfo& found) {
    return *found.Go->GetComponent<GameMonster>();
}

} // namespace

void CasterBehaviour::Describe(Fields<CasterBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, CastRadius, CastTime, CastCoolDown, EffectScale);
}

void HealCasterBehaviour::Describe(Fields<HealCasterBehaviour>& fields) {
    fields.Base<CasterBehaviour>();
    HALVEK_FIELDS(fields, CastCoolDownIncrease, ForceCast, HealPercent);
}

void InvincibleCasterBehaviour::Describe(Fields<InvincibleCasterBehaviour>& fields) {
    fields.Base<CasterBehaviour>();
    HALVEK_FIELDS(fields, Duration);
}

void SkillImmuneCasterBehaviour::Describe(Fields<SkillImmuneCasterBehaviour>& fields) {
    fields.Base<CasterBehaviour>();
    HALVEK_FIELDS(fields, ImmuneTime);
}

CollisionManager::Results CasterAiBehaviour::FindAround(int maxCount,
                                                        const CollisionCondition& condition) const {
    const Vector3 centre = Transform.position();
    return CollisionManager::QueryByCircle(CollisionLayer::Enemy, centre.x, centre.z, _spell.CastRadius,
                                           maxCount, condition);
}

void CasterAiBehaviour::ShowShield(float duration) {
    Monster.StartRoutine(ParticleUtil::ProcessEveryEmitDuration(
        ParticleUtil::FindPrefab(kCasterShield), duration, {this, &CasterAiBehaviour::SpawnShield}));
}

Ref<ParticleSystem> CasterAiBehaviour::SpawnShield() {
    return MonsterEffects::SpawnOn(kCasterShield, Transform, RenderLayer::Mid, _spell.EffectScale);
}

bool HealCasterAiBehaviour::PredicateFunc(const CollisionInfo& info) {
    return CollisionPredicate::MonsterPredicate(info) && MonsterOf(info).Hp < MonsterOf(info).MaxHp;
}

void HealCasterAiBehaviour::OnSpawned() {
    CasterAiBehaviour::OnSpawned();
    // A monster that comes back from the pool starts with the short cool-down again.
    _coolDownIncrease = 0.0f;
}

Routine HealCasterAiBehaviour::ProcessAction() {
    // This cast uses the increase gathered so far, and the next line raises it for the next one:
    // with 5 and 2, the waits are 5, 7 and 9. Time spent casting counts towards the wait.
    _coolDownTimer.Start(_desc.CastCoolDown + _coolDownIncrease);
    _coolDownIncrease += _desc.CastCoolDownIncrease;
    MonsterEffects::SpawnAt("Monster_Heal_Use", Transform, RenderLayer::Mid);
    MonsterEffects::SpawnOn("Monster_Heal_Active", Transform, RenderLayer::Mid, _desc.EffectScale);
    co_yield Cast(_desc.CastTime);
    if (!Monster.CanAction()) co_return;

    // Searched again after the cast, since monsters may have moved or been healed meanwhile. The
    // result may be empty, and the sound and the event still follow.
    for (const CollisionInfo& found : FindAround(CollisionManager::kAll, PredicateFunc)) {
        GameMonster& patient = MonsterOf(found);
        patient.HealByPercent(_desc.HealPercent);
        MonsterEffects::SpawnAt("Monster_Heal_Target", patient.transform(), RenderLayer::Near,
                                patient.Descriptor->GetEffectScale());
    }
    SoundManager::ReqPlayEffectGroup("Monster_Healer");
    Monster.OnAttackedEvent();
}

void InvincibleCasterAiBehaviour::OnSpawned() {
    CasterAiBehaviour::OnSpawned();
    _durationTimer.Stop();
}

void InvincibleCasterAiBehaviour::FixedUpdate() {
    // The aura also ends when the caster loses its own Defense, even if the timer still runs.
    if (!_durationTimer.Active() || !Monster.HasCondition(MonsterCondition::Defense)) return;
    // Granted a step at a time, so that it ends as a monster walks out of the aura.
    for (const CollisionInfo& found :
         FindAround(CollisionManager::kAll, CollisionPredicate::MonsterPredicate)) {
        GameMonster& ward = MonsterOf(found);
        ward.GetCondition(MonsterCondition::Defense).SetIfLongerThan(Time::fixedDeltaTime());
        ward.Animator->SetColor(kAuraTint);
        // Restarted at every step inside the aura, so the tint stays full there; after leaving, it
        // holds for 0.1 and fades over 0.5 seconds.
        ward.Animator->SetColorTransition(Color::Clear(), kAuraTintFade, kAuraTintHold);
    }
}

Routine InvincibleCasterAiBehaviour::ProcessAction() {
    _coolDownTimer.Start(_desc.CastCoolDown);
    co_yield Cast(_desc.CastTime);
    if (!Monster.CanAction()) co_return;

    // FixedUpdate wants both this condition and the timer, so the two are set together.
    Monster.GetCondition(MonsterCondition::Defense).SetIfLongerThan(_desc.Duration);
    _durationTimer.Start(_desc.Duration);
    ShowShield(_desc.Duration);
    Monster.OnAttackedEvent();
}

Routine SkillImmuneCasterAiBehaviour::ProcessAction() {
    _coolDownTimer.Start(_desc.CastCoolDown);
    co_yield Cast(_desc.CastTime);
    if (!Monster.CanAction()) co_return;

    for (const CollisionInfo& found :
         FindAround(CollisionManager::kAll, CollisionPredicate::MonsterPredicate)) {
        // Given once for the full time: a monster that walks away keeps it, and one that arrives
        // later gets nothing from this cast.
        MonsterOf(found).GetCondition(MonsterCondition::SkillImmune).SetIfLongerThan(_desc.ImmuneTime);
    }
    ShowShield(_desc.ImmuneTime);
    Monster.OnAttackedEvent();
}

} // namespace halvek
