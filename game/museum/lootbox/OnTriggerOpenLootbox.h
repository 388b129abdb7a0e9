#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <string>

// The interaction trigger of a lootbox stand: opens the lootbox screen of its case.
class OnTriggerOpenLootbox : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // The key the stand's lootbox screen registered under.
    std::string screenKey;

    // Runs when the player presses this trigger's button: asks the screen manager to open the screen.
    void Execute() override;
};
