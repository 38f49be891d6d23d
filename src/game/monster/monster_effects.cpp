#include "game/monster/monster_effects.h"

namespace halvek::MonsterEffects {
namespace {

using Effect = ParticleUtil::Effect;

Effect SpawnAtTransform(const std::string& name, Transform& tf, ParticleUtil::Layer layer, float scale,
                        bool isChild) {
    const Effect prefab = ParticleUtil::FindPrefab(name);
    const Effect effect = ParticleUtil::Spawn(ParticleCategory::Monster, prefab, tf, layer, isChild, true);
    ParticleUtil::SetSizeScale(effect, prefab, scale);
    return effect;
}

} // namespace

Effect SpawnAt(const std::string& name, const Vector3& position, const Options& options) {
    const Effect prefab = ParticleUtil::FindPrefab(name);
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
