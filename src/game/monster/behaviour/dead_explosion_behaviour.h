#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"

namespace halvek {

struct DeadExplosionBehaviour : MonsterBehaviour {
    static void Describe(Fields<DeadExplosionBehaviour>& fields);
    std::vector<std::string> GetParticleResources() const override { return {ExplosionEffect}; }

    float Radius = 0.0f;
    std::vector<std::string> Targets;
    /// These take the damage times the stage's HP multiplier, to keep pace with other monsters' HP.
    std::vector<std::string> MultiplyDamageTargets;
    /// Not read: the blast deals the monster's attack power.
    float Damage = 0.0f;
    std::string ExplosionEffect;
};

/// Blows up when the monster dies.
class DeadExplosionAiBehaviour : public MonsterMonoBehaviour {
public:
    DeadExplosionAiBehaviour(GameMonster& monster, const DeadExplosionBehaviour& desc);

private:
    void OnDead();
    void Blast(const Ref<TargetTracker>& tracker, float damageMultiplier);

    const DeadExplosionBehaviour& _desc;
    Ref<TargetTracker> _targetTracker;
    Ref<TargetTracker> _multiplyDamageTargetTracker;
};

} // namespace halvek
