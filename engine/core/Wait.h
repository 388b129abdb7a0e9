#pragma once
#include "engine/core/Routine.h"

#include <functional>

namespace engine {

// The waits a routine can co_await.
class Wait {
public:
    // An awaitable wait; made by the factory functions below.
    struct Awaiter {
        Routine::WaitKind kind;
        double amount = 0.0;
        std::function<bool()> condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle routine) const;
        void await_resume() const noexcept {}
    };

    // Resumes in the next frame, after the frame updates.
    static Awaiter Frame() { return {Routine::WaitKind::Frame, 0.0, {}}; }
    // Resumes at the end of this frame, after the late updates.
    static Awaiter EndOfFrame() { return {Routine::WaitKind::EndOfFrame, 0.0, {}}; }
    // Resumes once the given seconds of scaled time have passed (stands still while paused).
    static Awaiter Seconds(double seconds) { return {Routine::WaitKind::Seconds, seconds, {}}; }
    // Resumes once the given seconds of unscaled time have passed.
    static Awaiter RealSeconds(double seconds) { return {Routine::WaitKind::RealSeconds, seconds, {}}; }
    // Resumes after the next physics step.
    static Awaiter PhysicsStep() { return {Routine::WaitKind::PhysicsStep, 0.0, {}}; }
    // Resumes in the first frame (after this one) in which the condition holds.
    static Awaiter Until(std::function<bool()> condition) { return {Routine::WaitKind::Until, 0.0, std::move(condition)}; }
    // Resumes in the first frame (after this one) in which the condition fails.
    static Awaiter While(std::function<bool()> condition);
};

} // namespace engine
