#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"

// Fires its event list each time it starts running.
class GameEventOnEnable : public engine::Behaviour {
public:
    // Fired when the object or this component is enabled.
    engine::EventList<> onEnableEvent;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when the object or this component is enabled (also right after creation).
    void OnEnable() override;
};
