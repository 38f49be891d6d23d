#pragma once

#include "framework/core/cached_mono_behaviour.h"
#include "game/stage/stage_hooks.h"

namespace halvek {

class Animator;
class Label;

/// A number that floats over a hit, and then returns itself to its pool. Numbers shown one after another take
/// the animator's lanes in turn, so that those of one hit after another, or of neighbours in a crowd, part.
class UIDamageLabel : public CachedMonoBehaviour, public IDamageLabel {
public:
    static void Describe(Fields<UIDamageLabel>& fields);

    double Initialize(float argDamage, const Vector3& argPos) override;
    bool Expire(double endsAt) override;

protected:
    void OnCreate() override;

private:
    void TakeNextLane();

    Ref<Label> m_txtLabel;
    float m_fDuration = 1.0f;
    double m_fDeadTime = 0.0;
    /// Names of the animator's states, each a path of its own.
    std::vector<std::string> m_lanes;
    Ref<Animator> _animator;
    std::vector<int> _laneHashes;

    static inline std::size_t s_nextLane = 0;
};

} // namespace halvek
