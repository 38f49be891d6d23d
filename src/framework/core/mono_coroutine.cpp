/*
 * Builds waits on the scaled or the unscaled clock, and hands routines to the runner with this
 * component as their host. The extension functions do the same for a component kept in an owner's
 * field, creating it on demand.
 */
#include "framework/core/mono_coroutine.h"

#include "engine/time/time.h"
#include "framework/core/coroutine_util.h"

namespace halvek {

Routine MonoCoroutine::CoWaitForSeconds(float seconds) {
    return CoroutineUtil::WaitOnClock(Time::time, NextFrame, seconds);
}

Routine MonoCoroutine::CoWaitForUnscaledSeconds(float seconds) {
    return CoroutineUtil::WaitOnClock(Time::unscaledTime, NextFrame, seconds);
}

RoutineHandle MonoCoroutine::StartCo(Routine routine, Handler<void()> onFinished) {
    return m_runner.StartCoroutine(this, std::move(routine), std::move(onFinished));
}

namespace MonoCoroutineExtension {

MonoCoroutine& SafeMonoCoroutine(Component& owner, Ref<MonoCoroutine>& field) {
    // Writes the new component back through the reference, so later calls reuse it. Several fields
    // of one owner get separate components, and their routines can run side by side.
    if (!field) field = owner.object().AddComponent<MonoCoroutine>();
    return *field;
}

RoutineHandle SafeStartCo(Component& owner, Ref<MonoCoroutine>& field, Routine routine,
                          Handler<void()> onFinished) {
    return SafeMonoCoroutine(owner, field).StartCo(std::move(routine), std::move(onFinished));
}

void SafeStopCo(Component& owner, Ref<MonoCoroutine>& field, bool bFinished) {
    // An empty field gets its component here too; the stop then finds no routine and does nothing.
    SafeMonoCoroutine(owner, field).StopCo(bFinished);
}

} // namespace MonoCoroutineExtension

} // namespace halvek
