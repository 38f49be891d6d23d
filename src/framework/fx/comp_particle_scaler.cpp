/*
 * Resizes a particle system and its trail by multiplying their current values, so a change of
 * factor first multiplies by the inverse of the old one.
 */
#include "framework/fx/comp_particle_scaler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "framework/fx/particle_scaler.h"

namespace halvek {

void CompParticleScaler::Describe(Fields<CompParticleScaler>& fields) {
    HALVEK_FIELDS(fields, fScale);
}

void CompParticleScaler::OnCreate() {
    m_particle = object().GetComponentInChildren<ParticleSystem>();
    m_trail = object().GetComponentInChildren<TrailRenderer>();
}

void CompParticleScaler::ApplyScale() {
    if (!m_particle || fScale == m_fCurScale) return;
    // From 2 to 3, the stored 0.5 first brings a size of 2 back to 1, then 3 is applied. At factor
    // 1 both fields are equal and there is nothing to undo.
    if (m_fCurScale != m_fPreSacle) ScaleBy(m_fPreSacle);
    m_fCurScale = fScale;
    m_fPreSacle = 1.0f / fScale;
    ScaleBy(fScale);
    m_particle->Stop();
    m_particle->Play();
}

void CompParticleScaler::ScaleBy(float factor) {
    ParticleScaler::Scale(*m_particle, factor, true);
    if (m_trail) ParticleScaler::ScaleTrail(*m_trail, factor);
}

} // namespace halvek
