/*
 * Resizes effects by multiplying the values they hold now, so calls compound: 2 and then 3 gives
 * 6, and 0.5 undoes 2. The two particle functions handle the given system first and then visit
 * those below it.
 */
#include "framework/fx/particle_scaler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/transform.h"

namespace halvek::ParticleScaler {

void Scale(ParticleSystem& particles, float scale, bool includeChildren) {
    particles.startSize *= scale;
    particles.gravityModifier *= scale;
    particles.startSpeed *= scale;
    if (!includeChildren) return;

    // The list holds systems of every depth and the root itself. The root is skipped and the calls
    // do not recurse, or some systems would be scaled more than once.
    for (const Ref<ParticleSystem>& child : particles.object().GetComponentsInChildren<ParticleSystem>()) {
        if (child == &particles) continue;
        Scale(*child, scale, false);
        // Only children are moved; the place of the root stays as it was.
        child->transform().SetLocalPosition(child->transform().localPosition() * scale);
    }
}

void ScaleByTransform(ParticleSystem& particles, float scale, bool includeChildren) {
    particles.scalingMode = ParticleScalingMode::Local;
    particles.transform().SetLocalScale(particles.transform().localScale() * scale);
    particles.gravityModifier *= scale;
    if (!includeChildren) return;

    for (const Ref<ParticleSystem>& child : particles.object().GetComponentsInChildren<ParticleSystem>()) {
        if (child != &particles) ScaleByTransform(*child, scale, false);
    }
}

void ScaleTrail(TrailRenderer& trail, float scale) {
    for (const Ref<TrailRenderer>& each : trail.object().GetComponentsInChildren<TrailRenderer>()) {
        each->time *= scale;
    }
}

} // namespace halvek::ParticleScaler
