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
        if (_effect && _pool) {
            _serialSlot = _pool->SpawnSerialSlot(_effect->object());
            _serial = _serialSlot ? *_serialSlot : 0;
        }
    }

    bool IsUnderWay() const {
        // The slot is read only while the effect and the pool are both alive, as long as it stays valid.
        return _effect && (!_pool || (_serialSlot ? *_serialSlot : 0) == _serial);
    }
    const Ref<ParticleSystem>& effect() const { return _effect; }

    bool operator==(const EffectTrip& other) const {
        return _effect == other._effect && _pool == other._pool && _serial == other._serial;
    }

private:
    Ref<ParticleSystem> _effect;
    Ref<SpawnPool> _pool;
    std::uint64_t _serial = 0;
    const std::uint64_t* _serialSlot = nullptr;
};

} // namespace halvek
