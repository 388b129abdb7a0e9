#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Switches its object off a set time after each time it is switched on.
class AutomaticallyDeactivateObject : public engine::Behaviour {
public:
    // Seconds of scaled time from each enable to the deactivation.
    float deactivateDelay = 0.0f;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs each time the component starts running: starts its own wait.
    void OnEnable() override;

private:
    engine::Routine DeactivateLater(float delay);
};
