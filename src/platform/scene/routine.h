#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace cw {

struct RunningRoutine;

/// What a routine can `co_await`, besides another Routine (which runs nested in it) and a RoutineHandle.
/// Every wait lasts at least until the next pass of its kind, even one of zero seconds.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

/// Names a started routine. Awaiting it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    /// False once the routine has finished, was stopped or died with its object.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Does nothing when it is not running. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A procedure spread over frames. It does nothing until it is given to Behaviour::StartRoutine or awaited.
///
/// Write routines as member functions and take their parameters by value: references, and the captures of a lambda,
/// do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine&& nested);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace cw
