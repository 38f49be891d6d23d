#pragma once

#include "framework/core/pool_mono_behaviour.h"

namespace halvek {

class ParticleSystem;

/// A pooled effect that plays when it is handed out, and goes back once its particles have died.
class PoolMonoParticle : public PoolMonoBehaviour<PoolMonoParticle> {
public:
    static void Describe(Fields<PoolMonoParticle>& fields);

protected:
    void RestoreDefault(Ref<PoolMonoParticle> prefab) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    /// The first on or below the object, unless content names one.
    Ref<ParticleSystem> m_particleSystem;
};

} // namespace halvek
