#pragma once

#include "engine/particles/particle_system.h"
#include "framework/fx/spawn_pool_util.h"

namespace halvek {

/// One trip of an effect out of the pool. By the time it is looked at again, the same clone may have been
/// returned and handed to someone else.
class EffectTrip {
public:
    EffectTrip() = default;
    explicit EffectTrip(Ref<ParticleSystem> effect)
        : _effect(effect), _pool(SpawnPool::Find(SpawnPoolUtil::kParticle)) {
        if (_effect && _pool) _serial = _pool->SpawnSerial(_effect->object());
    }

    bool IsUnderWay() const {
        return _effect && (!_pool || _pool->SpawnSerial(_effect->object()) == _serial);
    }
    const Ref<ParticleSystem>& effect() const { return _effect; }

    bool operator==(const EffectTrip&) const = default;

private:
    Ref<ParticleSystem> _effect;
    Ref<SpawnPool> _pool;
    std::uint64_t _serial = 0;
};

} // namespace halvek
