/*
 * Registers the offline reward popup with the type registry.
 */
#include "ui/offline/offline_ui_types.h"

#include "ui/offline/ui_offline_reward.h"

namespace halvek {

void RegisterOfflineUiTypes() {
    Types::Register<UIOfflineReward>();
}

} // namespace halvek
