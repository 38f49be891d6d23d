/*
 * Turns the moment of enabling into a deadline on the scaled clock, and acts in the first Update
 * past it.
 */
#include "framework/core/mono_destroy_timer.h"

#include <limits>

#include "engine/time/time.h"

namespace halvek {

void MonoDestroyTimer::Describe(Fields<MonoDestroyTimer>& fields) {
    HALVEK_FIELDS(fields, m_fTime, m_bDisable);
}

void MonoDestroyTimer::OnEnable() {
    m_fDestroyTime = Time::time() + m_fTime;
}

void MonoDestroyTimer::Update() {
    if (m_fDestroyTime >= Time::time()) return;
    // Puts the deadline out of reach, so destruction is not requested again before it happens.
    // After hiding, the next OnEnable sets a new one.
    m_fDestroyTime = std::numeric_limits<float>::max();
    if (m_bDisable) {
        object().SetActive(false);
    } else {
        object().Destroy();
    }
}

} // namespace halvek
