#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list with what the physics step reports: once per physics step while a contact lasts.
class OnCollisionStayEvent : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Fired with the contact record.
    GameEventCollision onCollisionStay;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when once per physics step while a contact lasts.
    void OnCollisionStay(const engine::Collision& collision) override;
};
