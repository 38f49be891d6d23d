/*
 * Numbers the character classes and registers their names for reflection.
 */
#pragma once

#include "engine/reflect/enum_names.h"

namespace halvek {

enum class CharacterClass {
    None,
    Archer,
    Mage,
    Gunner,
    Shaman,
    Warrior,
    Cannon,
    // The numbering jumps here: `Evolution` is 92, 93 is unused, and `Transcend` is 95.
    Experience = 91,
    Evolution,
    Awaken = 94,
    Transcend
};
HALVEK_ENUM(CharacterClass, None, Archer, Mage, Gunner, Shaman, Warrior, Cannon, Experience, Evolution,
            Awaken, Transcend);

} // namespace halvek
