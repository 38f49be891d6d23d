/*
 * Lists the fields of each kind of tank skill for the reflection layer. The abstract base lists
 * the field that the kinds share, and each concrete kind first adds the base's list and then its
 * own members. A member left out of its list is unknown to that layer, so a new one must be added
 * here as well as in the struct.
 */
#include "game/data/tables/tank_skill.h"

namespace halvek {

void TankSkill::Describe(Fields<TankSkill>& fields) {
    HALVEK_FIELDS(fields, CoreEffect);
}

void InvincibleTankSkillDesc::Describe(Fields<InvincibleTankSkillDesc>& fields) {
    // Without this call `CoreEffect` would be missing from the fields of this kind. The kinds
    // below make it for the same reason.
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, Duration, FireSpeedMultiplier, AttackPowerMultiplier, InitialDamage, DpsRate,
                  SkillDamageLabelType, Size, HitCount, StartPosition, Distance, Interval, FireCount,
                  KnockbackDistance, KnockbackDuration, CheckKnockBackImmune, EffectPositions);
}

void HealTankSkillDesc::Describe(Fields<HealTankSkillDesc>& fields) {
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, CoolTime, HealRate);
}

void ChargedAirWallTankSkillDesc::Describe(Fields<ChargedAirWallTankSkillDesc>& fields) {
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, Position, Size, KnockBackDistance, KnockBackDuration, Duration, RequiredDamage);
}

void PiraticalTankSkillDesc::Describe(Fields<PiraticalTankSkillDesc>& fields) {
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, KeyBonusProbability);
}

void BulldozerTankSkillDesc::Describe(Fields<BulldozerTankSkillDesc>& fields) {
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, BonusEffect, ChargeTime);
}

void BigDamageReduceTankSkillDesc::Describe(Fields<BigDamageReduceTankSkillDesc>& fields) {
    fields.Base<TankSkill>();
    HALVEK_FIELDS(fields, RequireDamageRate, ReduceRate, CoolDown);
}

} // namespace halvek
