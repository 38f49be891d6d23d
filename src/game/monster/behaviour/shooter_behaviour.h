#pragma once

#include "game/monster/behaviour/attack_reach.h"
#include "game/monster/behaviour/monster_behaviour.h"
#include "game/monster/monster_gun.h"

namespace halvek {

struct ShooterBehaviour : MonsterBehaviour {
    static void Describe(Fields<ShooterBehaviour>& fields);
    std::vector<std::string> GetPrefabResources() const override { return {BulletResource}; }

    std::string BulletResource;
    /// For each bullet: its offset, its turn, the pause after it (in x) and its scatter. Those left out are
    /// zero.
    std::vector<std::vector<Vector3>> BulletSpawns;
    /// Not read.
    float BulletDamageMultiplier = 1.0f;
    std::vector<std::string> Targets;
    std::optional<std::vector<std::string>> DamageTargets;
    std::vector<Vector2> Range;
    float AttackCoolDown = 0.0f;
    float AttackBackSwingTime = 0.0f;
    float SpawnAttackDelay = 0.0f;
    /// A `ShooterAiBehaviour::AttackDirectionType`; with any other number the monster does not turn.
    int AttackDirection = 0;
    bool HoldOnTargeting = false;
};

/// Turns to the nearest target, or straight ahead, and fires a bullet from each of its muzzles.
class ShooterAiBehaviour : public MonsterAiBehaviour {
public:
    enum class AttackDirectionType { Target, Forward };

    ShooterAiBehaviour(GameMonster& monster, const ShooterBehaviour& desc);

    void OnSpawned() override;
    bool IsActionRange() const override { return _isActionRange && _desc.HoldOnTargeting; }
    bool ReadyToAction() override {
        return _isActionRange && !_spawnTimer.Active() && !_coolDownTimer.Active();
    }
    Routine ProcessAction() override;
    void OnCoolDownMultiplierChanged(float prev, float current) override {
        RescaleCoolDown(_coolDownTimer, prev, current);
    }

private:
    struct Muzzle {
        Vector3 offset;
        Quaternion turn;
        float pauseAfter;
        Vector3 scatter;
    };

    void UpdateAction() override { _isActionRange = _targetTracker->AnyTargets(); }
    void Aim(const Targetable& target);
    Ref<BulletBase> Fire(const Muzzle& muzzle, Ref<Targetable> target);

    const ShooterBehaviour& _desc;
    MonsterGun _gun;
    std::vector<Muzzle> _muzzles;
    AttackDirectionType _attackDirection;
    Ref<TargetTracker> _targetTracker;
    bool _isActionRange = false;
    ActiveTimer _spawnTimer{TimerUpdateType::FixedUpdate};
    ActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
