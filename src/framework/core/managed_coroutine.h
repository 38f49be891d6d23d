#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Runs at most one routine at a time on a component it is given, and reports the routine's end.
///
/// The routine is stepped once a frame whatever it yields. To wait, it steps a wait of its own:
///
///     for (Routine wait = MonoCoroutine::CoWaitForSeconds(2.0f); wait.Step();) co_yield NextFrame;
class ManagedCoroutine : public Tracked {
public:
    ManagedCoroutine() = default;
    ManagedCoroutine(const ManagedCoroutine&) = delete;
    ManagedCoroutine& operator=(const ManagedCoroutine&) = delete;

    /// Yields until that much scaled time has passed.
    static Routine CoWaitForSeconds(float seconds);

    bool isRunning() const;

    /// The handle is empty when the start is refused, or the routine has ended within its first step.
    RoutineHandle StartCoroutine(Ref<Component> component, Routine routine, Handler<void()> onFinished = {});

    /// Stops the routine and calls its finish callback.
    void StopCoroutine(Ref<Component> component);

private:
    friend class MonoCoroutine;

    static Routine CoRun(Ref<ManagedCoroutine> owner, Routine routine);

    void Stop(bool bFinished);
    void Release(bool bFinished);

    RoutineHandle m_coroutine;
    bool m_isRunning = false;
    Handler<void()> m_onFinished;
    /// Lets a routine that has stopped itself see that the state now belongs to its successor.
    unsigned m_releaseCount = 0;
};

} // namespace halvek
