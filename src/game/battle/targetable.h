#pragma once

#include "engine/pools/pool_listener.h"
#include "engine/scene/transform.h"
#include "foundation/events/event_ex.h"
#include "game/battle/hit_info.h"

namespace halvek {

/// Makes an object hittable. Attackers hand it their hits, and its owner decides what they do.
class Targetable : public Component {
public:
    using HitDelegate = EventEx::Type<Ref<Object>, const HitInfo&>;

    void OnHit(Ref<Object> source, const HitInfo& info) const { OnHitEvent.Call(source, info); }

    /// Width along x, depth along z.
    Vector2 CollisionSize{};
    HitDelegate OnHitEvent;
};

/// Marks a monster that stops piercing bullets, and takes only a share of their damage.
class PenetrationResistance : public Component, public PoolListener {
public:
    static void Describe(Fields<PenetrationResistance>& fields) {
        HALVEK_FIELDS(fields, TakenDamageRate, Enabled);
    }

    void OnSpawned() override { Enabled = true; }

    float TakenDamageRate = 0.0f;
    bool Enabled = false;
};

} // namespace halvek
