#pragma once

#include "framework/core/cached_mono_behaviour.h"
#include "game/stage/stage_hooks.h"

namespace halvek {

class Label;

/// A number that floats over a hit, and then returns itself to its pool.
class UIDamageLabel : public CachedMonoBehaviour, public IDamageLabel {
public:
    static void Describe(Fields<UIDamageLabel>& fields);

    double Initialize(float argDamage, const Vector3& argPos) override;
    bool Expire(double endsAt) override;

private:
    Ref<Label> m_txtLabel;
    float m_fDuration = 1.0f;
    double m_fDeadTime = 0.0;
};

} // namespace halvek
