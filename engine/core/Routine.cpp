/*
 * Owns coroutine frames through one handle each and links an awaited child routine to its parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception()
{
    try {
        // Rethrows the exception in flight so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an error: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    // The scheduler follows this link to the innermost routine; returning the child's handle
    // starts it at once.
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = handle_;
    return handle_;
}

} // namespace engine
