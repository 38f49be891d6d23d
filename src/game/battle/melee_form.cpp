/*
 * Runs a melee attack as an endless routine: wait out the cooldown, wait for a target in the
 * detection box, strike, repeat. Detection and damage use separate boxes, so the enemy that sets
 * off a strike is not necessarily among those hit.
 */
#include "game/battle/melee_form.h"

#include "engine/math/random.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/game_character.h"
#include "game/battle/targetable.h"

namespace halvek {

void MeleeForm::Describe(Fields<MeleeForm>& fields) {
    fields.Base<IClassShootingForm>();
    HALVEK_FIELDS(fields, HitEffect, Damage, DetectRange, DetectOffset, AttackRange, AttackOffset,
                  AttackCooldown, KnockBackChance);
}

// Copies the description, so the caller's need not outlive this object. A form of another type
// makes the cast throw `std::bad_cast`.
void MeleeFormBehaviour::Load(const IClassShootingForm& desc, GameCharacter&) {
    _desc = dynamic_cast<const MeleeForm&>(desc);
    if (const Ref<Object> prefab = LoadTemplate(_desc.HitEffect))
        HitEffect = prefab->GetComponent<ParticleSystem>();
}

std::vector<GameResourceEntry> MeleeFormBehaviour::GetPreloadEntries() const {
    if (!HitEffect) return {};
    return {{std::string(SpawnPoolUtil::kParticle), HitEffect->object().name(), HitEffect->object(), 1}};
}

Routine MeleeFormBehaviour::ProcessAttack() {
    while (true) {
        const float coolDown = _desc.AttackCooldown * _gameCharacter->GetCooldownMultiplier();
        // Even a cooldown of zero gives up one fixed step; otherwise, with a target always
        // present, the loop would never return control.
        co_yield coolDown > 0.0f ? WaitFixedSeconds(coolDown) : NextFixedStep;
        while (!_gameCharacter->CanAttack() || !AnyTargets(BoxAt(_desc.DetectOffset, _desc.DetectRange))) {
            co_yield NextFixedStep;
        }
        Strike();
    }
}

void MeleeFormBehaviour::Strike() {
    GameCharacter& character = *_gameCharacter;
    const HeldResults enemies(
        CollisionManager::QueryByBox(CollisionLayer::Enemy, BoxAt(_desc.AttackOffset, _desc.AttackRange),
                                     CollisionManager::kAll, CollisionPredicate::TargetablePredicate));
    for (const CollisionInfo& enemy : enemies) {
        // Knock-back is rolled anew for each enemy. With neither `Monster` nor `Bullet` set,
        // `IsNearDamage` is true for this hit.
        const HitInfo hit{.Damage = _desc.Damage,
                          .Element = character.Element(),
                          .IsKnockBack = Random::Value() <= _desc.KnockBackChance};
        enemy.Targetable->OnHit(_gameCharacterGo, hit);
        character.ValidDamageCount += _desc.Damage;
    }
    ParticleUtil::Spawn(ParticleCategory::Default, HitEffect, transform(), RenderLayer::Near, false, true);
    // Counted once per swing, however many enemies it struck, while the damage above adds up per
    // enemy.
    ++character.TotalShootCount;
    ++character.ValidHitCount;
}

} // namespace halvek
