/*
 * Hands the framework's component classes to the engine's type registry, some directly and some
 * through the functions of the skeleton, sound and time modules. A new component has to be added
 * to one of these lists to be registered along with the others.
 */
#include "framework/framework_types.h"

#include "framework/cloud/cloud_manager.h"
#include "framework/core/child_maker.h"
#include "framework/core/frame_rate_manager.h"
#include "framework/core/game_object_instantiater.h"
#include "framework/core/interval_processor.h"
#include "framework/core/log_manager.h"
#include "framework/core/mono_billboard.h"
#include "framework/core/mono_destroy_timer.h"
#include "framework/core/move_behaviour.h"
#include "framework/core/pool_mono_particle.h"
#include "framework/core/random_ani_player.h"
#include "framework/fx/comp_particle_scaler.h"
#include "framework/localization/ui_localized_text.h"
#include "framework/skeleton/skeleton_types.h"
#include "framework/sound/sound_types.h"
#include "framework/time/time_types.h"

namespace halvek {

void RegisterFrameworkTypes() {
    // `RegisteredMonoBehaviour` is not listed: its `BehaviourKey` is pure virtual, so no object of
    // that class itself can be made.
    Types::Register<ChildMaker, FrameRateManager, GameObjectInstantiater, IntervalProcessor, LogManager,
                    MonoBillboard, MonoCoroutine, MonoDestroyTimer, MoveBehaviour, RandomAniPlayer>();
    Types::Register<CompParticleScaler, PoolMonoParticle>();
    Types::Register<StringLocalizer, UILocalizedText>();
    RegisterSkeletonTypes();
    Types::Register<CloudManager>();
    RegisterSoundTypes();
    RegisterTimeTypes();
}

} // namespace halvek
