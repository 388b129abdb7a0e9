#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when a 2D collider leaves this 2D trigger.
class OnTriggerExit2DEvent : public engine::Behaviour {
public:
    // Fired with that collider.
    GameEventCollider2D onTriggerExit2D;

    // Adds the type to the content registry.
    static void Register();
    // Runs when a 2D collider leaves this 2D trigger (the engine has no 2D simulation yet; nothing reports 2D contacts).
    void OnTriggerExit2D(engine::Collider2D* other);
};
