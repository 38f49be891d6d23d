#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "game/data/types/character_element.h"

namespace halvek {

class BulletBase;
class GameCharacter;
class GameMonster;
struct MonsterDeathAnimation;

/// All that one hit carries to its target. A receiver that applies it later keeps a copy.
struct HitInfo {
    /// A monster's hit from close by, or a hit by neither monster nor bullet.
    bool IsNearDamage() const;

    Ref<GameMonster> Monster = {};
    Ref<BulletBase> Bullet = {};
    /// Before the target's own rules.
    float Damage = 0.0f;
    CharacterElement Element = CharacterElement::None;
    /// Where an area attack struck.
    std::optional<Vector3> HitPosition = {};
    std::optional<float> FreezeDuration = {};
    bool IsKnockBack = false;
    std::optional<float> KnockBackDuration = {};
    std::optional<float> KnockBackDistance = {};
    std::optional<Vector3> KnockBackVector = {};
    bool SlowMoveSpeed = false;
    float SlowMoveSpeedPercent = 0.0f;
    float SlowMoveSpeedDuration = 0.0f;
    float SilenceDuration = 0.0f;
    /// For the whole party, after the hit.
    float InvincibleDuration = 0.0f;
    float FaintDuration = 0.0f;
    float StunDuration = 0.0f;
    bool IgnoreResist = false;
    bool IgnoreInvincible = false;
    bool IgnoreArmor = false;
    bool CheckSkillImmune = false;
    bool CheckKnockBackImmune = false;
    std::shared_ptr<const MonsterDeathAnimation> DeathAnimation = {};
    std::string WeaponSoundType = {};
    /// Whose weapon fired: it rolls the critical hit and is credited in the damage meter.
    Ref<GameCharacter> OwnerCharacter = {};
    bool IsSkill = false;
};

/// What a hit came to, as the monster worked it out.
struct DamageInfo {
    /// By element.
    static constexpr Color32 DamageLabelColors[] = {
        {254, 192, 42, 255}, {255, 100, 0, 255}, {255, 100, 0, 255}, {255, 100, 0, 255}, {255, 100, 0, 255}};
    static constexpr Color32 DamageLabelBottomColors[] = {
        {254, 138, 42, 255}, {255, 55, 0, 255}, {255, 55, 0, 255}, {255, 55, 0, 255}, {255, 55, 0, 255}};

    static DamageInfo Generate(int damage, CharacterElement element, float elementRate, float armor,
                               bool argCritical) {
        return {damage, element, elementRate, armor, argCritical};
    }

    bool Elemented() const { return Element != CharacterElement::None; }
    bool isCritical() const { return m_bCritical; }
    Color32 DamageLabelColor() const { return DamageLabelColors[static_cast<int>(Element)]; }
    Color32 DamageLabelColor2() const { return DamageLabelBottomColors[static_cast<int>(Element)]; }

    int Damage = 0;
    CharacterElement Element = CharacterElement::None;
    float ElementRate = 0.0f;
    float Armor = 0.0f;
    bool m_bCritical = false;
};

} // namespace halvek
