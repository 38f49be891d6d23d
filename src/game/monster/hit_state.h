#pragma once

namespace halvek {

/// How a hit landed, which picks the flash and the squash. `Critical` is an element's advantage, not the
/// critical roll.
enum class HitState { Normal, Critical, Resist, Armor, Invincible };

} // namespace halvek
