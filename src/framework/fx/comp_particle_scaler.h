#pragma once

#include "engine/scene/component.h"

namespace halvek {

class ParticleSystem;
class TrailRenderer;

/// Shows the effect on or below its object, and its trail, at another size.
class CompParticleScaler : public Component {
public:
    static void Describe(Fields<CompParticleScaler>& fields);

    /// Replaces the factor applied before by `fScale`, and plays the effect afresh.
    void ApplyScale();

    float fScale = 1.0f;

private:
    void OnCreate() override;
    void OnStart() override { ApplyScale(); }
    void ScaleBy(float factor);

    float m_fCurScale = 1.0f;
    /// What undoes `m_fCurScale`.
    float m_fPreSacle = 1.0f;
    Ref<ParticleSystem> m_particle;
    Ref<TrailRenderer> m_trail;
};

} // namespace halvek
