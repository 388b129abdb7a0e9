#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

// The interaction trigger in the world that opens the battle screen.
class OnTriggerOpenBattleScreen : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // Runs when the player presses this trigger's button: asks the screen manager to open the battle screen.
    void Execute() override;
};
