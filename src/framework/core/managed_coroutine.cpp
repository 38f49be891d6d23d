/*
 * Wraps the given routine in CoRun, which steps it once a frame and reports its end through
 * Release. Release returns the state to idle and counts its calls, so that code which goes on
 * after a step can tell whether the state is still its own.
 */
#include "framework/core/managed_coroutine.h"

#include "foundation/util/debug.h"
#include "framework/core/mono_coroutine.h"

namespace halvek {

Routine ManagedCoroutine::CoWaitForSeconds(float seconds) {
    return MonoCoroutine::CoWaitForSeconds(seconds);
}

bool ManagedCoroutine::isRunning() const {
    // There is no handle yet during the first step. Later, the host or an exception may have ended it.
    return m_isRunning && (!m_coroutine || m_coroutine.IsRunning());
}

RoutineHandle ManagedCoroutine::StartCoroutine(Ref<Component> component, Routine routine,
                                               Handler<void()> onFinished) {
    if (!component) return {};
    if (isRunning()) {
        Debug::LogWarningFormat("{0}.{1} is still running. failed StartCoroutine( {2} )",
                                component->object().name(), m_coroutine, routine);
        return {};
    }
    // A routine ended by its host or by an exception has left its state behind; this clears it
    // without calling its callback.
    Release(false);
    m_isRunning = true;
    m_onFinished = std::move(onFinished);

    // The first step runs inside StartRoutine. If the routine ends there, its callback may already
    // have started a successor, so once the count has moved m_coroutine must not be overwritten
    // with this handle.
    const unsigned releasesBefore = m_releaseCount;
    const RoutineHandle handle = component->StartRoutine(CoRun(this, std::move(routine)));
    if (m_releaseCount != releasesBefore) return {};

    m_coroutine = handle;
    // A dead handle without a release means that CoRun never reached its end, so the callback is
    // dropped.
    if (!handle.IsRunning()) Release(false);
    return m_coroutine;
}

Routine ManagedCoroutine::CoRun(Ref<ManagedCoroutine> owner, Routine routine) {
    const unsigned releasesBefore = owner->m_releaseCount;
    while (owner && routine.Step()) co_yield NextFrame;
    // A step may have stopped this routine and started another. Releasing then would clear the
    // successor's state and call its callback early.
    if (owner && owner->m_releaseCount == releasesBefore) owner->Release(true);
}

void ManagedCoroutine::StopCoroutine(Ref<Component> component) {
    if (component) Stop(true);
}

void ManagedCoroutine::Stop(bool bFinished) {
    if (!m_coroutine) return;
    m_coroutine.Stop();
    Release(bFinished);
}

void ManagedCoroutine::Release(bool bFinished) {
    ++m_releaseCount;
    m_coroutine = {};
    m_isRunning = false;
    // The callback may start the next routine.
    const Handler<void()> onFinished = std::exchange(m_onFinished, {});
    if (bFinished) onFinished();
}

} // namespace halvek
