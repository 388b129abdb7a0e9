/*
 * Links an interaction trigger to the hunt's abort question; the base action runs first, and with
 * no system set it is all that happens.
 */
#include "game/minigames/treasure/OnTriggerAbortGame.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/treasure/TreasureHuntSystem.h"

void OnTriggerAbortGame::Register()
{
    engine::TypeRegistry::Component<OnTriggerAbortGame>("OnTriggerAbortGame")
        .Base<TriggerEventBaseClass>()
        .Field("system", &OnTriggerAbortGame::system);
}

void OnTriggerAbortGame::Execute()
{
    TriggerEventBaseClass::Execute();
    if (system) system->AbortGame();
}
