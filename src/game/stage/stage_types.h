#pragma once

namespace halvek {

void RegisterStageTypes();

/// Fills the hooks that the game data has for the stage flow.
void InstallStageHooks();

} // namespace halvek
