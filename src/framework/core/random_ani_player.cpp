/*
 * Switches the animator off at start and has a routine switch it on again after a delay drawn once
 * between the two limits.
 */
#include "framework/core/random_ani_player.h"

#include "engine/math/random.h"
#include "engine/widgets/animator.h"

namespace halvek {

void RandomAniPlayer::Describe(Fields<RandomAniPlayer>& fields) {
    HALVEK_FIELDS(fields, m_delayMin, m_delayMax, m_unscaledTime);
}

void RandomAniPlayer::OnStart() {
    m_animator = GetComponent<Animator>();
    if (m_animator) m_animator->SetEnabled(false);
    StartRoutine(CoEnableAfter(Random::Range(m_delayMin, m_delayMax)));
}

Routine RandomAniPlayer::CoEnableAfter(float delay) {
    // Real seconds keep running while game time is paused or slowed.
    const RoutineWait wait = m_unscaledTime ? WaitRealSeconds(delay) : WaitSeconds(delay);
    co_yield wait;
    if (m_animator) m_animator->SetEnabled(true);
}

} // namespace halvek
