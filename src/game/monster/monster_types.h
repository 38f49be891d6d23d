#pragma once

namespace halvek {

/// Registers the monster's components and every descriptor that the monster table can name.
void RegisterMonsterTypes();

} // namespace halvek
