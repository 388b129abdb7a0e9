/*
 * Writes what a suspending routine waits for into its promise, where the scheduler reads it.
 */
#include "engine/core/Wait.h"

#include "engine/core/Time.h"

namespace engine {

void Wait::Awaiter::await_suspend(Routine::Handle routine) const
{
    auto& p = routine.promise();
    p.wait = kind;
    // Ready asks for a later count than this, so even a wait of zero seconds lasts until another
    // frame.
    p.frame = Time::frameCount();
    p.physicsStep = Time::physicsStepCount();
    p.condition = condition;
    p.child = {};
    if (kind == Routine::WaitKind::Seconds) p.until = Time::time() + amount;
    if (kind == Routine::WaitKind::RealSeconds) p.until = Time::unscaledTime() + amount;
}

Wait::Awaiter Wait::While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

} // namespace engine
