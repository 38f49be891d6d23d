#pragma once

#include "foundation/data/vector_types.h"
#include "game/battle/shooting_form_base.h"

namespace halvek {

class ParticleSystem;

/// Strikes every enemy in its attack box once one stands in its detection box.
struct MeleeForm : IClassShootingForm {
    static void Describe(Fields<MeleeForm>& fields);

    std::string HitEffect;
    /// Flat: it does not grow with the unit.
    float Damage = 0.0f;
    Vector2f DetectRange;
    Vector2f DetectOffset;
    Vector2f AttackRange;
    Vector2f AttackOffset;
    float AttackCooldown = 0.0f;
    float KnockBackChance = 0.0f;
};

class MeleeFormBehaviour : public ShootingFormBase {
public:
    void Load(const IClassShootingForm& desc, GameCharacter& character) override;
    std::vector<GameResourceEntry> GetPreloadEntries() const override;
    float GetAttackRange() const override { return _desc.AttackOffset.y + _desc.AttackRange.y * 0.5f; }

protected:
    void OnEnable() override { StartRoutine(ProcessAttack()); }

private:
    Routine ProcessAttack();
    void Strike();

    Ref<ParticleSystem> HitEffect;
    MeleeForm _desc;
};

} // namespace halvek
