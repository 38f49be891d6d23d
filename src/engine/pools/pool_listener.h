#pragma once

namespace halvek {

/// Implemented by the components of a pooled object's root that want to hear of its trips out of the pool
/// and back. They are told in component order.
class PoolListener {
public:
    /// The object has been placed and activated; `Spawn` has not returned yet.
    virtual void OnSpawned() {}
    /// The object is still active, but no longer counts as spawned.
    virtual void OnDespawned() {}

protected:
    ~PoolListener() = default;
};

} // namespace halvek
