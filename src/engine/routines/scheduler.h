#pragma once

#include <vector>

#include "engine/routines/routine.h"

namespace halvek {

class Component;

/// Resumes started routines when their waits are over, first in first out. Components and the loop use it;
/// game code goes through `Component::StartRoutine` and `RoutineHandle`.
class Scheduler {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static bool IsRunning(RoutineHandle handle);
    static void Stop(RoutineHandle handle);
    static void StopAll(Component& host);

    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();

private:
    struct Queue;

    static RoutineTask& Allocate(Component& host, Routine routine);
    static void Advance(RoutineTask& task);
    static bool Resume(RoutineTask& task);
    static bool BeginWait(RoutineTask& task);
    static bool Enqueue(RoutineTask& task, Queue& queue, std::int64_t pass);
    static bool EnqueuePoll(RoutineTask& task);
    static bool EnqueueTimed(RoutineTask& task, Queue& queue, std::int64_t pass, double (*clock)());
    static bool BeginOtherWait(RoutineTask& task);
    static bool BeginNested(RoutineTask& task);
    static bool WaitFor(RoutineTask& task, RoutineHandle other);
    static void End(RoutineTask& task);
    static void Release(RoutineTask& task);
    static bool GoesOnWaiting(const RoutineTask& task);
    static void Run(Queue& queue, std::int64_t pass);
    static RoutineHandle HandleOf(RoutineTask& task);
};

} // namespace halvek
