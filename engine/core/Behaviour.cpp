/*
 * Passes a behaviour's switching, routines and frame passes on to the World. Routines are started
 * and stopped with this as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/detail/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled)
{
    // Setting the same value again must not trigger another refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().RefreshBehaviour(this);
}

int Behaviour::StartRoutine(Routine routine) { return World::Get().routines().Start(this, std::move(routine)); }

void Behaviour::StopRoutine(int id) { World::Get().routines().Stop(id, this); }

void Behaviour::StopAllRoutines() { World::Get().routines().StopAll(this); }

// Reached only without an override; it takes the behaviour out of this pass.
void Behaviour::OnUpdate() { World::Get().LeavePass(this, World::Pass::Update); }

void Behaviour::OnPhysicsStep() { World::Get().LeavePass(this, World::Pass::PhysicsStep); }

void Behaviour::OnLateUpdate() { World::Get().LeavePass(this, World::Pass::LateUpdate); }

} // namespace engine
