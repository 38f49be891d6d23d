/*
 * Writes timed conditions into a monster's slots and starts the animation or effect that goes with
 * them. Routines and repeated animations watch the condition itself and end on their own, so a
 * setter never has to stop them. Setting a condition that is still active changes its values
 * without starting a second show, since the first one follows the new time.
 */
#include "game/monster/monster_condition_extension.h"

#include "game/battle/game_controller.h"
#include "game/data/settings/g.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"

namespace halvek::MonsterConditionExtension {
namespace {

constexpr const char* kStunEffect = "Character_Stun";
/// The share of the monster's height at which the word "immune" shows.
constexpr float kImmuneTextHeight = 0.8f;

// A monster that is down ends its effects even while the condition still has time left.
bool Lasts(const GameMonster& monster, MonsterCondition condition) {
    return monster.HasCondition(condition) && !monster.IsDown();
}

// The handler is bound to the condition's slot in the monster, so a prolonged condition prolongs
// the animation too.
void PlayWhile(GameMonster& monster, MonsterCondition condition, std::string_view animation) {
    monster.Animator->PlayAnimationOnRepeat(
        animation, {&monster.GetCondition(condition), &ConditionItem<MonsterCondition>::Active});
}

// Overwrites any scale in the options with the descriptor's. An empty or unknown name gives no
// effect, hence the check before parenting.
ParticleUtil::Effect Attach(GameMonster& monster, const std::string& name, const Vector3& position,
                            MonsterEffects::Options options) {
    options.scale = monster.Descriptor->GetEffectScale();
    const ParticleUtil::Effect effect = MonsterEffects::SpawnAt(name, position, options);
    if (effect) effect->object().SetParent(monster.object());
    return effect;
}

// Spawns a new burst whenever the longest emission of the prefab has passed. With a period of 1
// second and a stun of 2.5, bursts start at about 0, 1 and 2, and the last is stopped halfway.
Routine ProcessStunEffect(Ref<GameMonster> monster) {
    const float period = ParticleUtil::GetMaxEmitDuration(ParticleUtil::FindPrefab(kStunEffect));
    ActiveTimer emitTimer(TimerUpdateType::FixedUpdate);
    EffectTrip stars;
    while (Lasts(*monster, MonsterCondition::Stun)) {
        if (!emitTimer.Active()) {
            emitTimer.Start(period);
            stars = EffectTrip(Attach(*monster, kStunEffect, monster->TopPosition(),
                                      {.layer = RenderLayer::Mid, .category = ParticleCategory::Skill}));
        }
        co_yield NextFixedStep;
    }
    if (emitTimer.Active() && stars.IsUnderWay()) stars.effect()->Stop();
}

// Name and position are taken by value because the routine outlives the call that starts it. The
// effect does not despawn by itself, so it is held here until the condition ends, then released.
Routine ProcessConditionEffect(Ref<GameMonster> monster, MonsterCondition condition, std::string name,
                               Vector3 position) {
    const EffectTrip effect = monster->HoldEffect(Attach(*monster, name, position, {.autoDespawn = false}));
    if (!effect.IsUnderWay()) co_return;
    while (Lasts(*monster, condition)) co_yield NextFixedStep;
    monster->ReleaseEffect(effect);
}

} // namespace

// The cancel is attempted before immunity is asked about; an immune monster keeps its sleep and
// gets no stun.
void SetStun(GameMonster& monster, float duration, bool stunAni) {
    monster.TryCancelingAction();
    if (monster.ImmuneCancelingAction()) return;
    if (monster.HasCondition(MonsterCondition::Sleep)) monster.GetCondition(MonsterCondition::Sleep).Clear();

    auto& stun = monster.GetCondition(MonsterCondition::Stun);
    const bool wasStunned = stun.Active();
    // With 1 second left, a stun of 0.5 is ignored and one of 2 replaces it.
    if (wasStunned && duration <= stun.RemainTime()) return;
    stun.Set(duration);
    if (wasStunned || !stunAni) return;
    monster.StartRoutine(ProcessStunEffect(monster));
    PlayWhile(monster, MonsterCondition::Stun, "Defeat");
}

void SetDefense(GameMonster& monster, const std::string& effect, float duration) {
    // Read before `Set`, which would make the answer useless. Unlike a stun, a new duration
    // replaces the old one even if shorter.
    const bool wasActive = monster.HasCondition(MonsterCondition::Defense);
    monster.GetCondition(MonsterCondition::Defense).Set(duration);
    if (wasActive) return;
    monster.StartRoutine(
        ProcessConditionEffect(monster, MonsterCondition::Defense, effect, monster.CenterPosition()));
    PlayWhile(monster, MonsterCondition::Defense, "Defense");
}

void SetDamageUp(GameMonster& monster, const std::string& effect, float duration, float power) {
    const bool wasActive = monster.HasCondition(MonsterCondition::DamageUp);
    monster.GetCondition(MonsterCondition::DamageUp).Set(power, duration);
    if (wasActive) return;
    const Vector3 waist = monster.Position() + 0.5f * monster.Descriptor->TopOffset;
    monster.StartRoutine(ProcessConditionEffect(monster, MonsterCondition::DamageUp, effect, waist));
}

// The offset is relative to the monster: a height of 2 puts the word at 1.6.
void SpawnImmuneEffect(GameMonster& monster) {
    const Vector2 offset = kImmuneTextHeight * Vector2(monster.TopPosition() - monster.Position());
    monster.Controller()->OnShowImageEffect("Text_ImmuneCC", monster.transform(), offset, 1.0f);
}

// Sets the slot directly, so immunity is not asked about and neither stars nor "Defeat" appear.
void PlayDeadSpawn(GameMonster& monster) {
    monster.GetCondition(MonsterCondition::Stun).Set(G::GameSettings().MonsterDeathAnimationTime);
    monster.Animator->PlayDeadSpawn();
}

} // namespace halvek::MonsterConditionExtension
