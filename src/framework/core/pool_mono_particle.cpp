/*
 * Ties a particle system to the life of a pooled object: it is looked up at creation unless
 * already set, played on enabling, polled for its end in `Update`, and stopped and emptied when
 * defaults are restored.
 */
#include "framework/core/pool_mono_particle.h"

#include "engine/particles/particle_system.h"

namespace halvek {

void PoolMonoParticle::Describe(Fields<PoolMonoParticle>& fields) {
    HALVEK_FIELDS(fields, m_particleSystem);
}

void PoolMonoParticle::OnCreate() {
    if (!m_particleSystem) m_particleSystem = object().GetComponentInChildren<ParticleSystem>();
}

void PoolMonoParticle::OnEnable() {
    if (m_particleSystem) m_particleSystem->Play();
}

void PoolMonoParticle::Update() {
    if (m_particleSystem && isInPool() && !m_particleSystem->IsAlive()) BackToPool();
}

void PoolMonoParticle::RestoreDefault(Ref<PoolMonoParticle> prefab) {
    PoolMonoBehaviour::RestoreDefault(prefab);
    if (!m_particleSystem) return;
    // Emission ends before the particles are removed, so nothing refills the emptied system.
    m_particleSystem->Stop();
    m_particleSystem->Clear();
}

} // namespace halvek
