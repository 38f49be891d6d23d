#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Animator;

/// Holds its object's animator back for a random while, so that copies do not move in step.
class RandomAniPlayer : public Component {
public:
    static void Describe(Fields<RandomAniPlayer>& fields);

private:
    void OnStart() override;
    Routine CoEnableAfter(float delay);

    float m_delayMin = 0.0f;
    float m_delayMax = 0.0f;
    bool m_unscaledTime = false;
    Ref<Animator> m_animator;
};

} // namespace halvek
