#pragma once

namespace halvek {

void RegisterMetaTypes();

/// Fills the hooks that the game data and the stage flow keep for the meta features. The app calls it before
/// `SavedValues::Create`, which then also makes the features' saved values.
void InstallMetaHooks();

} // namespace halvek
