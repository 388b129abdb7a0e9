#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list with what the physics step reports: a contact with this collider ends.
class OnCollisionExitEvent : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Fired with the contact record.
    GameEventCollision onCollisionExit;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when a contact with this collider ends.
    void OnCollisionExit(const engine::Collision& collision) override;
};
