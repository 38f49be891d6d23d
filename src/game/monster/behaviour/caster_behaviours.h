/*
 * Declares the data of three monster spells and the classes that cast them. A shared base holds
 * the cool-down, the search for monsters in a circle and the shield effect; each derived class
 * decides when it is ready and what the cast does. The descriptors are kept by reference, so they
 * must outlive the behaviours.
 */
#pragma once

#include "game/battle/collision_manager.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

/// What the three support spells have in common.
struct CasterBehaviour : MonsterBehaviour {
    static void Describe(Fields<CasterBehaviour>& fields);

    float CastRadius = 0.0f;
    float CastTime = 0.0f;
    // Counted from the start of the cast: with 5 here and a CastTime of 2, 3 are left once the
    // cast is over.
    float CastCoolDown = 0.0f;
    // For effects attached to the caster; the effect on a healed monster takes the scale of that
    // monster's descriptor.
    float EffectScale = 1.0f;
};

struct HealCasterBehaviour : CasterBehaviour {
    static void Describe(Fields<HealCasterBehaviour>& fields);

    /// Added to the cool-down after every cast, so that two healers cannot hold out for ever.
    float CastCoolDownIncrease = 0.0f;
    /// Casts even when nobody is hurt.
    bool ForceCast = false;
    float HealPercent = 0.0f;
};

struct InvincibleCasterBehaviour : CasterBehaviour {
    static void Describe(Fields<InvincibleCasterBehaviour>& fields);

    // Length of the aura, of the caster's own Defense and of the shield effect. Others in the aura
    // get Defense one step at a time.
    float Duration = 0.0f;
};

struct SkillImmuneCasterBehaviour : CasterBehaviour {
    static void Describe(Fields<SkillImmuneCasterBehaviour>& fields);

    float ImmuneTime = 0.0f;
};

/// A spell on the monsters around the caster, itself included.
class CasterAiBehaviour : public MonsterAiBehaviour {
public:
    CasterAiBehaviour(GameMonster& monster, const CasterBehaviour& desc)
        : MonsterAiBehaviour(monster), _spell(desc) {}

    // Lets a monster fresh from the pool cast without waiting. An override has to call this, or
    // the old cool-down is not stopped.
    void OnSpawned() override { _coolDownTimer.Stop(); }

protected:
    CollisionManager::Results FindAround(int maxCount, const CollisionCondition& condition) const;
    void ShowShield(float duration);

    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};

private:
    Ref<ParticleSystem> SpawnShield();

    const CasterBehaviour& _spell;
};

/// Heals the wounded.
class HealCasterAiBehaviour : public CasterAiBehaviour {
public:
    HealCasterAiBehaviour(GameMonster& monster, const HealCasterBehaviour& desc)
        : CasterAiBehaviour(monster, desc), _desc(desc) {}

    void OnSpawned() override;
    bool ReadyToAction() override {
        // The search comes last, so it is skipped during the cool-down and with ForceCast.
        return !_coolDownTimer.Active() && (_desc.ForceCast || IsDetectTargets());
    }
    Routine ProcessAction() override;

private:
    static bool PredicateFunc(const CollisionInfo& info);
    bool IsDetectTargets() const { return !FindAround(1, PredicateFunc).empty(); }

    const HealCasterBehaviour& _desc;
    float _coolDownIncrease = 0.0f;
};

/// Raises an aura, inside which every monster has Defense.
class InvincibleCasterAiBehaviour : public CasterAiBehaviour {
public:
    InvincibleCasterAiBehaviour(GameMonster& monster, const InvincibleCasterBehaviour& desc)
        : CasterAiBehaviour(monster, desc), _desc(desc) {}

    void OnSpawned() override;
    void FixedUpdate() override;
    bool ReadyToAction() override { return !_coolDownTimer.Active() && IsDetectTargets(); }
    Routine ProcessAction() override;

private:
    bool IsDetectTargets() const { return !FindAround(1, CollisionPredicate::MonsterPredicate).empty(); }

    const InvincibleCasterBehaviour& _desc;
    // Runs beside the cool-down: a Duration longer than CastCoolDown lets a new cast begin before
    // the aura has ended.
    ActiveTimer _durationTimer{TimerUpdateType::FixedUpdate};
};

/// Wards against skills.
class SkillImmuneCasterAiBehaviour : public CasterAiBehaviour {
public:
    SkillImmuneCasterAiBehaviour(GameMonster& monster, const SkillImmuneCasterBehaviour& desc)
        : CasterAiBehaviour(monster, desc), _desc(desc) {}

    // Looks for nobody first, unlike the other two spells, so the cool-down alone decides.
    bool ReadyToAction() override { return !_coolDownTimer.Active(); }
    Routine ProcessAction() override;

private:
    const SkillImmuneCasterBehaviour& _desc;
};

} // namespace halvek
