/*
 * Registers the time components and connects the object helpers to the counted pause of
 * TimeManager, so their pauses add to all others.
 */
#include "framework/time/time_types.h"

#include "foundation/util/game_object_extensions.h"
#include "framework/time/network_status.h"
#include "framework/time/time_manager.h"

namespace halvek {

void RegisterTimeTypes() {
    Types::Register<NetworkStatus, TimeManager>();
    // Wrapped in a lambda because a function pointer would not carry the default argument.
    GameObjectExtensions::onPauseGame.Set([] { TimeManager::PauseGame(false); });
    GameObjectExtensions::onResumeGame.Set(&TimeManager::ResumeGame);
}

} // namespace halvek
