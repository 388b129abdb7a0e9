#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"

// Fires its event list each time it stops running.
class GameEventOnDisable : public engine::Behaviour {
public:
    // Fired when the object or this component is disabled.
    engine::EventList<> onDisableEvent;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when the object or this component is disabled (also before destruction).
    void OnDisable() override;
};
