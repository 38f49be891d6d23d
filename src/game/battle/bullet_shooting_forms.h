#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/data/vector_types.h"
#include "foundation/util/active_timer.h"
#include "game/battle/shooting_form_base.h"

namespace halvek {

class BulletBase;

/// What the forms that fire bullets are given.
struct BulletShootingForm : IClassShootingForm {
    static void Describe(Fields<BulletShootingForm>& fields);

    std::string BulletResource;
    /// For each bullet of a volley, its position and its Euler angles; either may be left out.
    std::vector<std::vector<Vector3f>> BulletSpawns;
    /// From the start of one volley to the next.
    float AttackCooldDown = 0.0f;
    /// Part of the file format; the game does not read it.
    int HealDropPointIncrease = 0;
};

/// Fires whenever its character may, enemies or not.
struct BasicShootingForm : BulletShootingForm {
    static void Describe(Fields<BasicShootingForm>& fields);

    /// Before the first volley, and again after the character was kept from attacking.
    float AttackDelay = 0.0f;
    /// Between the bullets of a volley.
    float AttackInterval = 0.0f;
    float AngleRandomVariation = 0.0f;
    /// The bullets move along with the character.
    bool AttachWithBullet = false;
};

/// Fires only at an enemy in its box.
struct DetectShootingForm : BulletShootingForm {
    static void Describe(Fields<DetectShootingForm>& fields);

    Vector2f DetectRange;
    Vector2f DetectOffset;
};

/// The template, muzzles and cool-down that those two forms share.
class BulletShootingFormBehaviour : public ShootingFormBase {
public:
    void Load(const IClassShootingForm& desc, GameCharacter& character) override;
    std::vector<GameResourceEntry> GetPreloadEntries() const override;
    float GetAttackRange() const override { return _attackRange; }
    float GetAttackCoolDownTime() const;

protected:
    std::size_t spawnCount() const { return BulletSpawnPos.size(); }
    /// Fires the volley's bullet `index`, turned by `yaw` degrees. Only the first flashes and sounds.
    void Fire(std::size_t index, float yaw, bool attach);

    ActiveTimer m_attackCoolDownTimer{TimerUpdateType::FixedUpdate};

private:
    Ref<Object> BulletResource;
    std::vector<Vector3> BulletSpawnPos;
    std::vector<Vector3> BulletSpawnRot;
    float _coolDown = 0.0f;
    float _attackRange = 0.0f;
};

class BasicShootingFormBehaviour : public BulletShootingFormBehaviour {
public:
    void Load(const IClassShootingForm& desc, GameCharacter& character) override;

protected:
    void OnEnable() override { StartRoutine(ProcessAutoFire()); }

private:
    Routine ProcessAutoFire();
    Routine ProcessFire();
    bool MayGoOn();

    BasicShootingForm Desc;
    bool m_bFireStarted = false;
};

class DetectShootingFormBehaviour : public BulletShootingFormBehaviour {
public:
    void Load(const IClassShootingForm& desc, GameCharacter& character) override;

protected:
    void OnEnable() override { StartRoutine(ProcessAttack()); }

private:
    Routine ProcessAttack();

    DetectShootingForm _desc;
};

/// Characters whose basic forms would fire in turn.
struct ShiftShootingGroup {
    bool HasMember(const Ref<GameCharacter>& character) const {
        return std::ranges::any_of(_members, [&](const auto& member) { return member.second == character; });
    }

    OrderedMap<int, Ref<GameCharacter>> _members;
    OrderedMap<int, Ref<BasicShootingFormBehaviour>> _shootingForms;
    ActiveTimer _shootTimer{TimerUpdateType::FixedUpdate};
    int _shootIndex = 0;
    float _maxCoolDown = 0.0f;
};

} // namespace halvek
