#pragma once

#include "framework/fx/particle_util.h"

/// Plays the monsters' effects from the pool "Particle". An empty or unknown name plays nothing.
namespace halvek::MonsterEffects {

struct Options {
    ParticleUtil::Layer layer{};
    /// Of the particles; their spread stays as it is.
    float scale = 1.0f;
    Quaternion rotation{};
    /// Off for an effect that the caller takes away: see `GameMonster::HoldEffect`.
    bool autoDespawn = true;
    ParticleCategory category = ParticleCategory::Monster;
};

ParticleUtil::Effect SpawnAt(const std::string& name, const Vector3& position, const Options& options);

/// Where the transform stands, and turned as it is.
ParticleUtil::Effect SpawnAt(const std::string& name, Transform& place, ParticleUtil::Layer layer,
                             float scale = 1.0f);

/// Travels with the transform.
ParticleUtil::Effect SpawnOn(const std::string& name, Transform& carrier, ParticleUtil::Layer layer,
                             float scale = 1.0f);

} // namespace halvek::MonsterEffects
