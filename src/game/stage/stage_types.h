#pragma once

namespace halvek {

/// Registers the stage flow's components, and fills the hooks that the game data has for it.
void RegisterStageTypes();

} // namespace halvek
