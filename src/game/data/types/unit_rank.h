#pragma once

namespace halvek {

/// The class of a rank number: soldiers are all NORMAL.
enum class UNIT_RANK { NORMAL, RARE, HERO, LEGEND };

/// The rank numbers of heroes.
enum class RANK { RARE_UNIT = 101, ULTRA_RARE_UNIT, LEGENDARY_UNIT };

} // namespace halvek
