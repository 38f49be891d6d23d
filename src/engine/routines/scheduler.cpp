#include "engine/routines/scheduler.h"

#include <deque>

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace halvek {

/// A started routine. Tasks are recycled and never freed, so a stale handle only finds another serial.
///
/// A pass over a queue reads the serial and the wait of every task in it, most of which wait on; those lead,
/// on a line of their own, so that a look at one that waits on fetches that line alone.
struct alignas(64) RoutineTask {
    std::uint32_t serial = 0;
    bool executing = false;

    /// The pass of its queue in which the wait began; it is not looked at again in that one.
    std::int64_t waitingSince = 0;
    double (*clock)() = nullptr;
    double due = 0.0;
    /// A `While` wait's condition, taken from the routine's wait, which lies in its frame on another line.
    bool (*holds)(const void* condition) = nullptr;
    const void* condition = nullptr;

    Routine routine;
    /// Null once the task has ended.
    Component* host = nullptr;
    RoutineTask* previous = nullptr;
    RoutineTask* next = nullptr;

    /// The routine running inside this one, and the one this runs inside. An inner routine may use the
    /// locals of its outer one, so the outer frame is never freed first.
    RoutineTask* inner = nullptr;
    RoutineTask* outer = nullptr;
    std::vector<RoutineHandle> waiters;
};
static_assert(offsetof(RoutineTask, condition) + sizeof(RoutineTask::condition) <= 64);

struct Scheduler::Queue {
    static Queue& FixedStep() { return s_queues[0]; }
    static Queue& Frame() { return s_queues[1]; }
    static Queue& EndOfFrame() { return s_queues[2]; }

    std::vector<RoutineHandle> waiting;
    std::vector<RoutineHandle> running;

private:
    static Queue s_queues[3];
};

constinit Scheduler::Queue Scheduler::Queue::s_queues[3];

namespace {

struct TaskStore {
    std::deque<RoutineTask> tasks;
    std::vector<RoutineTask*> unused;
};

TaskStore& Tasks() {
    static TaskStore& store = *new TaskStore;
    return store;
}

/// 0.1f is a little more than five steps of 0.02 s, and must not take six.
constexpr double kDurationTolerance = 1.0 - 1e-6;

} // namespace

bool RoutineHandle::IsRunning() const {
    return Scheduler::IsRunning(*this);
}

void RoutineHandle::Stop() const {
    Scheduler::Stop(*this);
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    RoutineTask& task = Allocate(host, std::move(routine));
    const RoutineHandle handle = HandleOf(task);
    Advance(task);
    return handle;
}

bool Scheduler::IsRunning(RoutineHandle handle) {
    return handle._task && handle._task->serial == handle._serial;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    // Whoever waits for it goes on with the next routines, not in the middle of the stopping code.
    for (const RoutineHandle waiter : handle._task->waiters) {
        if (!IsRunning(waiter)) continue;
        waiter._task->clock = nullptr;
        waiter._task->holds = nullptr;
        waiter._task->waitingSince = -1;
        (Time::inFixedStep() ? Queue::FixedStep() : Queue::Frame()).waiting.push_back(waiter);
    }
    handle._task->waiters.clear();
    End(*handle._task);
}

void Scheduler::StopAll(Component& host) {
    while (host._routines) Stop(HandleOf(*host._routines));
}

void Scheduler::RunFixedStep() {
    Run(Queue::FixedStep(), Time::fixedStepCount());
}

void Scheduler::RunFrame() {
    Run(Queue::Frame(), Time::frameCount());
}

void Scheduler::RunEndOfFrame() {
    Run(Queue::EndOfFrame(), Time::frameCount());
}

RoutineHandle Scheduler::HandleOf(RoutineTask& task) {
    return {&task, task.serial};
}

RoutineTask& Scheduler::Allocate(Component& host, Routine routine) {
    TaskStore& store = Tasks();
    if (store.unused.empty()) store.unused.push_back(&store.tasks.emplace_back());
    RoutineTask& task = *store.unused.back();
    store.unused.pop_back();

    task.routine = std::move(routine);
    task.host = &host;
    task.previous = nullptr;
    task.next = std::exchange(host._routines, &task);
    if (task.next) task.next->previous = &task;
    return task;
}

void Scheduler::Advance(RoutineTask& task) {
    task.executing = true;
    while (task.host) {
        if (!Resume(task)) {
            if (task.host) End(task);
        } else if (task.host && BeginWait(task)) {
            task.executing = false;
            return;
        }
    }
    Release(task);
}

/// Returns whether the routine has more steps.
inline bool Scheduler::Resume(RoutineTask& task) {
    Component& host = *task.host;
    bool more = false;
    host.Guarded([&] { more = task.routine.Step(); });
    return more;
}

/// Returns false when there is nothing to wait for.
inline bool Scheduler::BeginWait(RoutineTask& task) {
    using enum RoutineWait::Kind;
    const Routine::promise_type& promise = task.routine._frame.promise();
    // Most waits are for the next step or frame: walks, and loops that look again each time.
    if (promise.wait.kind == FixedStep) return Enqueue(task, Queue::FixedStep(), Time::fixedStepCount());
    if (promise.wait.kind == Frame) return Enqueue(task, Queue::Frame(), Time::frameCount());
    return BeginOtherWait(task);
}

bool Scheduler::BeginOtherWait(RoutineTask& task) {
    using enum RoutineWait::Kind;
    const Routine::promise_type& promise = task.routine._frame.promise();
    switch (promise.wait.kind) {
        case FixedStep: return Enqueue(task, Queue::FixedStep(), Time::fixedStepCount());
        case Frame: return Enqueue(task, Queue::Frame(), Time::frameCount());
        case EndOfFrame: return Enqueue(task, Queue::EndOfFrame(), -1);
        case FixedSeconds:
            return EnqueueTimed(task, Queue::FixedStep(), Time::fixedStepCount(), &Time::fixedTime);
        case Seconds: return EnqueueTimed(task, Queue::Frame(), Time::frameCount(), &Time::time);
        case RealSeconds: return EnqueueTimed(task, Queue::Frame(), Time::frameCount(), &Time::realtime);
        case While: return EnqueuePoll(task);
        case Handle: return WaitFor(task, promise.awaited);
        case Nested: return BeginNested(task);
    }
    return false;
}

bool Scheduler::Enqueue(RoutineTask& task, Queue& queue, std::int64_t pass) {
    task.waitingSince = pass;
    task.clock = nullptr;
    task.holds = nullptr;
    queue.waiting.push_back(HandleOf(task));
    return true;
}

bool Scheduler::EnqueuePoll(RoutineTask& task) {
    Enqueue(task, Queue::Frame(), Time::frameCount());
    const RoutineWait& wait = task.routine._frame.promise().wait;
    task.holds = wait.holds;
    task.condition = wait.condition;
    return true;
}

bool Scheduler::EnqueueTimed(RoutineTask& task, Queue& queue, std::int64_t pass, double (*clock)()) {
    Enqueue(task, queue, pass);
    task.clock = clock;
    task.due = clock() + task.routine._frame.promise().wait.seconds * kDurationTolerance;
    return true;
}

bool Scheduler::BeginNested(RoutineTask& task) {
    RoutineTask& inner = Allocate(*task.host, std::move(task.routine._frame.promise().nested));
    const RoutineHandle handle = HandleOf(inner);
    task.inner = &inner;
    inner.outer = &task;
    Advance(inner);
    return task.host && WaitFor(task, handle);
}

bool Scheduler::WaitFor(RoutineTask& task, RoutineHandle other) {
    if (!IsRunning(other)) return false;
    other._task->waiters.push_back(HandleOf(task));
    return true;
}

void Scheduler::End(RoutineTask& task) {
    (task.previous ? task.previous->next : task.host->_routines) = task.next;
    if (task.next) task.next->previous = task.previous;
    task.host = nullptr;
    ++task.serial;
    // A routine that is ended from inside its own step is freed once it has yielded, and takes its outer
    // ones along.
    if (task.inner) {
        if (task.inner->host) Stop(HandleOf(*task.inner));
    } else if (!task.executing) {
        Release(task);
    }
}

void Scheduler::Release(RoutineTask& task) {
    task.executing = false;
    task.routine = {};
    if (RoutineTask* outer = std::exchange(task.outer, nullptr)) {
        outer->inner = nullptr;
        if (!outer->host && !outer->executing) Release(*outer);
    }
    for (const RoutineHandle waiter : task.waiters) {
        if (IsRunning(waiter)) Advance(*waiter._task);
    }
    task.waiters.clear();
    Tasks().unused.push_back(&task);
}

/// Whether a timed wait or a poll goes on past this pass; a wait for a step or a frame never does.
inline bool Scheduler::GoesOnWaiting(const RoutineTask& task) {
    if (task.clock) return task.clock() < task.due;
    if (!task.holds) return false;
    bool holds = false;
    task.host->Guarded([&] { holds = task.holds(task.condition); });
    return holds;
}

void Scheduler::Run(Queue& queue, std::int64_t pass) {
    std::swap(queue.waiting, queue.running);
    for (const RoutineHandle handle : queue.running) {
        if (!IsRunning(handle)) continue;
        RoutineTask& task = *handle._task;
        if (task.waitingSince == pass || GoesOnWaiting(task)) {
            queue.waiting.push_back(handle);
        } else if (IsRunning(handle)) {
            // A condition that stopped its own routine, which it should not, has released it already.
            Advance(task);
        }
    }
    queue.running.clear();
}

} // namespace halvek
