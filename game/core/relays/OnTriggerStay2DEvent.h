#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/relays/GameEvents.h"

// Fires its event list when once per physics step while a 2D collider stays in this 2D trigger.
class OnTriggerStay2DEvent : public engine::Behaviour {
public:
    // Fired with that collider.
    GameEventCollider2D onTriggerStay2D;

    // Adds the type to the content registry.
    static void Register();
    // Runs when once per physics step while a 2D collider stays in this 2D trigger (the engine has no 2D simulation yet; nothing reports 2D
    // contacts).
    void OnTriggerStay2D(engine::Collider2D* other);
};
