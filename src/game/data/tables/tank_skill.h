/*
 * Defines the data of each kind of tank skill as a struct under one abstract base. A tank row
 * holds its skill by a pointer to the base, and the text functions find the concrete kind with
 * `dynamic_cast`. Members that are lists vary with the skill level, apart from the effect
 * positions, while single values hold for all levels.
 */
#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

/// The description of a tank's skill. Its lists of numbers are indexed by the skill level itself.
struct TankSkill {
    static void Describe(Fields<TankSkill>& fields);

    // Virtual so that a skill can be destroyed through a pointer to the base.
    virtual ~TankSkill() = default;

    /// The battle component that plays the skill.
    virtual std::string GetComponentName() const = 0;

    std::string CoreEffect;
};

struct InvincibleTankSkillDesc : TankSkill {
    static void Describe(Fields<InvincibleTankSkillDesc>& fields);
    // The name also ends the skill's text keys and its icon name, so changing it changes those
    // lookups too. The same holds for the kinds below.
    std::string GetComponentName() const override { return "InvincibleTankSkill"; }

    // Seconds by skill level; this is the number shown as the skill's value.
    std::vector<float> Duration;
    float FireSpeedMultiplier = 0.0f;
    float AttackPowerMultiplier = 0.0f;
    float InitialDamage = 0.0f;
    float DpsRate = 0.0f;
    int SkillDamageLabelType = 0;
    Vector2 Size{};
    int HitCount = 0;
    Vector3 StartPosition{};
    float Distance = 0.0f;
    float Interval = 0.0f;
    int FireCount = 0;
    float KnockbackDistance = 0.0f;
    float KnockbackDuration = 0.0f;
    bool CheckKnockBackImmune = false;
    std::vector<Vector3> EffectPositions;
};

struct HealTankSkillDesc : TankSkill {
    static void Describe(Fields<HealTankSkillDesc>& fields);
    std::string GetComponentName() const override { return "HealTankSkill"; }

    // Goes into the skill's description, while `HealRate` is the number shown as its value.
    std::vector<float> CoolTime;
    // A fraction, where 0.05 stands for 5 percent.
    std::vector<float> HealRate;
};

struct ChargedAirWallTankSkillDesc : TankSkill {
    static void Describe(Fields<ChargedAirWallTankSkillDesc>& fields);
    std::string GetComponentName() const override { return "ChargedAirWallTankSkill"; }

    Vector3 Position{};
    Vector2 Size{};
    float KnockBackDistance = 0.0f;
    float KnockBackDuration = 0.0f;
    // Seconds by skill level, shown as the skill's value; `RequiredDamage` does not appear in that
    // text.
    std::vector<float> Duration;
    std::vector<float> RequiredDamage;
};

struct PiraticalTankSkillDesc : TankSkill {
    static void Describe(Fields<PiraticalTankSkillDesc>& fields);
    std::string GetComponentName() const override { return "PiraticalTankSkill"; }

    // A fraction by skill level, shown as a whole percentage.
    std::vector<float> KeyBonusProbability;
};

struct BulldozerTankSkillDesc : TankSkill {
    static void Describe(Fields<BulldozerTankSkillDesc>& fields);
    std::string GetComponentName() const override { return "BulldozerTankSkill"; }

    std::string BonusEffect;
    // Seconds by skill level, shown as the skill's value.
    std::vector<float> ChargeTime;
};

struct BigDamageReduceTankSkillDesc : TankSkill {
    static void Describe(Fields<BigDamageReduceTankSkillDesc>& fields);
    std::string GetComponentName() const override { return "BigDamageReduceTankSkill"; }

    float RequireDamageRate = 0.0f;
    float ReduceRate = 0.0f;
    // Seconds by skill level. This list is the value shown for the skill, not `ReduceRate`, which
    // is the same at all levels.
    std::vector<float> CoolDown;
};

} // namespace halvek
