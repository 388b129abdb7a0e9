#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when a 2D contact ends.
class OnCollisionExit2DEvent : public engine::Behaviour {
public:
    // Fired with the contact record.
    GameEventCollision2D onCollisionExit2D;

    // Adds the type to the content registry.
    static void Register();
    // Runs when a 2D contact ends (the engine has no 2D simulation yet; nothing reports 2D contacts).
    void OnCollisionExit2D(const engine::Collision2D& collision);
};
