#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

// The interaction trigger by the welcome desk that opens the museum unlock screen.
class OnTriggerOpenUnlockMuseumUI : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // Runs when the player presses this trigger's button: asks the screen manager to open the unlock screen.
    void Execute() override;
};
