#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

// A trigger for trying out interaction: its action writes one debug line.
class OnTriggerTesting : public TriggerEventBaseClass {
public:
    // Writes the debug line.
    void Execute() override;

    // Registers the type.
    static void Register();
};
