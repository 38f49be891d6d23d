#include "game/monster/monster_effects.h"

#include "engine/core/errors.h"

namespace halvek::MonsterEffects {
namespace {

using Effect = ParticleUtil::Effect;

/// A stage pools only the effects that its monsters' descriptors and the preload list name, so one that is
/// missing was left out of a list, and would otherwise never show.
Effect FindPooled(const std::string& name) {
    const Effect prefab = ParticleUtil::FindPrefab(name);
    if (!prefab && !name.empty())
        Errors::Report(
            Format("effect \"{0}\" is not pooled: the descriptor that shows it must name it in "
                   "GetParticleResources, or GameResourcePreloadList must",
                   name));
    return prefab;
}

Effect SpawnAtTransform(const std::string& name, Transform& tf, ParticleUtil::Layer layer, float scale,
                        bool isChild) {
    const Effect prefab = FindPooled(name);
    const Effect effect = ParticleUtil::Spawn(ParticleCategory::Monster, prefab, tf, layer, isChild, true);
    ParticleUtil::SetSizeScale(effect, prefab, scale);
    return effect;
}

} // namespace

Effect SpawnAt(const std::string& name, const Vector3& position, const Options& options) {
    const Effect prefab = FindPooled(name);
    const Effect effect = ParticleUtil::Spawn(options.category, prefab, position, options.rotation,
                                              options.layer, options.autoDespawn);
    ParticleUtil::SetSizeScale(effect, prefab, options.scale);
    return effect;
}

Effect SpawnAt(const std::string& name, Transform& place, ParticleUtil::Layer layer, float scale) {
    return SpawnAtTransform(name, place, layer, scale, false);
}

Effect SpawnOn(const std::string& name, Transform& carrier, ParticleUtil::Layer layer, float scale) {
    return SpawnAtTransform(name, carrier, layer, scale, true);
}

} // namespace halvek::MonsterEffects
