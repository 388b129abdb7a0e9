#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when a collider enters this trigger, optionally only for the player.
class OnTriggerEnterEvent : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Fire only for colliders whose object is tagged "Player".
    bool isTriggeredPlayerOnly = false;
    // Fired with the entering collider.
    GameEventCollider onTriggerEnter;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when a collider enters this trigger.
    void OnTriggerEnter(engine::Collider* other) override;
};
