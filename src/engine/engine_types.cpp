/*
 * Joins single registrations with those that the render, widget and particle layers group in
 * functions of their own, so that callers need just one call.
 */
#include "engine/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/pools/spawn_pool.h"
#include "engine/render/render_types.h"
#include "engine/scene/transform.h"
#include "engine/widgets/widget_types.h"

namespace halvek {

void RegisterEngineTypes() {
    Types::Register<Transform>();
    Types::Register<AudioSource>();
    RegisterRenderTypes();
    RegisterWidgetTypes();
    RegisterParticleTypes();
    Types::Register<SpawnPool>();
}

} // namespace halvek
