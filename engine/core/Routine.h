#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// A timed routine: a coroutine started by a behaviour and resumed by the frame loop.
// Write routines as member functions or free functions taking arguments by value;
// a lambda's captures do not live inside the routine.
class Routine {
public:
    // What a suspended routine waits for.
    enum class WaitKind { Frame, EndOfFrame, Seconds, RealSeconds, PhysicsStep, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::Frame;
        double until = 0.0;
        std::int64_t frame = 0;
        std::int64_t physicsStep = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once and resumes the caller when it has ended.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

} // namespace engine
