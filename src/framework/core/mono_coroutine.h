#pragma once

#include "framework/core/managed_coroutine.h"

namespace halvek {

/// A component that runs at most one routine at a time and reports its end. As with `ManagedCoroutine`, the
/// routine is stepped once a frame whatever it yields.
class MonoCoroutine : public Component {
public:
    /// These yield until that much scaled, or unscaled, time has passed.
    static Routine CoWaitForSeconds(float seconds);
    static Routine CoWaitForUnscaledSeconds(float seconds);

    bool isRunning() const { return m_runner.isRunning(); }

    /// The handle is empty when a routine is running already, or this one has ended within its first step.
    RoutineHandle StartCo(Routine routine, Handler<void()> onFinished = {});

    /// With `bFinished` the finish callback is called.
    void StopCo(bool bFinished = false) { m_runner.Stop(bFinished); }

protected:
    void OnDisable() override { StopCo(false); }

private:
    ManagedCoroutine m_runner;
};

/// For a component that keeps a `MonoCoroutine` in a field. Each field gets its own on first use.
namespace MonoCoroutineExtension {

inline bool IsRunning(const Ref<MonoCoroutine>& field) {
    return field && field->isRunning();
}

MonoCoroutine& SafeMonoCoroutine(Component& owner, Ref<MonoCoroutine>& field);
RoutineHandle SafeStartCo(Component& owner, Ref<MonoCoroutine>& field, Routine routine,
                          Handler<void()> onFinished = {});
void SafeStopCo(Component& owner, Ref<MonoCoroutine>& field, bool bFinished = false);

} // namespace MonoCoroutineExtension

} // namespace halvek
