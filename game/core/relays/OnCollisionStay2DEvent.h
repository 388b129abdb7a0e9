#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when once per physics step while a 2D contact lasts.
class OnCollisionStay2DEvent : public engine::Behaviour {
public:
    // Fired with the contact record.
    GameEventCollision2D onCollisionStay2D;

    // Adds the type to the content registry.
    static void Register();
    // Runs when once per physics step while a 2D contact lasts (the engine has no 2D simulation yet; nothing reports 2D contacts).
    void OnCollisionStay2D(const engine::Collision2D& collision);
};
