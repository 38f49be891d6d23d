#pragma once

#include "engine/reflect/enum_names.h"

namespace halvek {

/// The timed states of a monster, one slot each.
enum class MonsterCondition {
    Freeze,
    Stun,
    Silence,
    Sleep,
    BuffMoveSpeed,
    SlowMoveSpeed,
    ArmorPlus,
    ArmorBreak,
    SkillImmune,
    Invincible,
    Defense,
    DamageUp,
    Rage
};
HALVEK_ENUM(MonsterCondition, Freeze, Stun, Silence, Sleep, BuffMoveSpeed, SlowMoveSpeed, ArmorPlus,
            ArmorBreak, SkillImmune, Invincible, Defense, DamageUp, Rage);

} // namespace halvek
