#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace halvek {

struct RoutineTask;

/// Names a started routine. It is harmless once the routine has ended.
class RoutineHandle {
public:
    constexpr RoutineHandle() = default;

    bool IsRunning() const;

    /// Ends the routine, and the one it is running inside itself. A routine may stop itself: it then runs on
    /// to its next `co_yield`.
    void Stop() const;

    /// Whether the handle was ever given a routine, running or not.
    explicit operator bool() const { return _task != nullptr; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Scheduler;
    RoutineHandle(RoutineTask* task, std::uint32_t serial) : _task(task), _serial(serial) {}

    RoutineTask* _task = nullptr;
    std::uint32_t _serial = 0;
};

/// What a routine yields to say when it wants its next step.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        Frame,
        FixedStep,
        EndOfFrame,
        Seconds,
        RealSeconds,
        FixedSeconds,
        While,
        Handle,
        Nested
    };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    /// What a `While` wait looks at, and where.
    bool (*holds)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

inline constexpr RoutineWait NextFrame{RoutineWait::Kind::Frame};
inline constexpr RoutineWait NextFixedStep{RoutineWait::Kind::FixedStep};
inline constexpr RoutineWait EndOfFrame{RoutineWait::Kind::EndOfFrame};

/// Scaled time, looked at once a frame; at least one frame.
constexpr RoutineWait WaitSeconds(float seconds) {
    return {RoutineWait::Kind::Seconds, seconds};
}
/// Real time, looked at once a frame; at least one frame.
constexpr RoutineWait WaitRealSeconds(float seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}
/// Fixed-step time, looked at once a step. No time is no wait at all.
constexpr RoutineWait WaitFixedSeconds(float seconds) {
    return {RoutineWait::Kind::FixedSeconds, seconds};
}

/// Frame after frame while `condition()` holds, first looked at a frame later. The routine is not resumed for
/// a look, which makes a long poll cheap: keep the condition in a local of the routine, and let it change
/// nothing. A condition that throws is reported for the host, as a step's fault is, and resumes the routine.
///
///     const auto shown = [&] { return body->activeInHierarchy(); };
///     while (shown()) co_yield WaitWhile(shown);
template <class Condition>
RoutineWait WaitWhile(const Condition& condition) {
    constexpr auto holds = [](const void* held) { return (*static_cast<const Condition*>(held))(); };
    return {RoutineWait::Kind::While, 0.0f, holds, &condition};
}
/// The condition is looked at long after the `co_yield`: keep it in a local.
template <class Condition>
RoutineWait WaitWhile(const Condition&& condition) = delete;

/// A sequence that reads from top to bottom. It does nothing until `Component::StartRoutine` takes it,
/// another routine yields it, or it is stepped by hand.
///
///     co_yield NextFixedStep;
///     co_yield WaitSeconds(0.5f);
///     co_yield CoWindUp();                // runs inside this one, and is stopped with it
///     co_yield StartRoutine(CoStrike());  // runs by itself; this one waits for its end
///
/// Pass arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    constexpr Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Runs to the next `co_yield`, whatever that asks for. Returns false once the routine has ended.
    bool Step() {
        if (IsDone()) return false;
        const auto frame = _frame;
        frame.resume();
        return !frame.done();
    }

    bool IsDone() const { return !_frame || _frame.done(); }
    explicit operator bool() const { return static_cast<bool>(_frame); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct Suspension {
        bool skipped = false;
        bool await_ready() const noexcept { return skipped; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Frames are recycled: a battle starts thousands of short routines a minute.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const { throw; }

    Suspension yield_value(RoutineWait next) {
        wait = next;
        return {next.kind == RoutineWait::Kind::FixedSeconds && !(next.seconds > 0.0f)};
    }
    Suspension yield_value(RoutineHandle other) {
        wait = {RoutineWait::Kind::Handle};
        awaited = other;
        return {};
    }
    Suspension yield_value(Routine&& inner) {
        wait = {RoutineWait::Kind::Nested};
        nested = std::move(inner);
        return {};
    }

    RoutineWait wait;
    RoutineHandle awaited;
    Routine nested;
};

} // namespace halvek
