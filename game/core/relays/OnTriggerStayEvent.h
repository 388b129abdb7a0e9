#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list with what the physics step reports: once per physics step for each collider inside this trigger.
class OnTriggerStayEvent : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Fired with that collider.
    GameEventCollider onTriggerStay;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when once per physics step for each collider inside this trigger.
    void OnTriggerStay(engine::Collider* other) override;
};
