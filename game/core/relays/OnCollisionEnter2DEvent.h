#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when a 2D contact begins.
class OnCollisionEnter2DEvent : public engine::Behaviour {
public:
    // Fired with the contact record.
    GameEventCollision2D onCollisionEnter2D;

    // Adds the type to the content registry.
    static void Register();
    // Runs when a 2D contact begins (the engine has no 2D simulation yet; nothing reports 2D contacts).
    void OnCollisionEnter2D(const engine::Collision2D& collision);
};
