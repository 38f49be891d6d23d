/*
 * Registers the sound manager, the sound objects and the two control sounds with the type registry
 * in a single call.
 */
#include "framework/sound/sound_types.h"

#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_object.h"
#include "framework/sound/sound_object_group.h"
#include "framework/sound/ui_control_sounds.h"

namespace halvek {

void RegisterSoundTypes() {
    Types::Register<SoundManager, SoundObject, SoundObjectGroup, UIClickSound, UIToggleSound>();
}

} // namespace halvek
