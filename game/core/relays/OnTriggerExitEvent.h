#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list with what the physics step reports: a collider leaves this trigger.
class OnTriggerExitEvent : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Fired with that collider.
    GameEventCollider onTriggerExit;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when a collider leaves this trigger.
    void OnTriggerExit(engine::Collider* other) override;
};
