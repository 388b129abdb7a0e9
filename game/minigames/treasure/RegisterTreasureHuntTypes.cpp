/*
 * Gathers the treasure hunt's component registrations into one call; a new component type has to
 * be added to the list by hand.
 */
#include "game/minigames/treasure/RegisterTreasureHuntTypes.h"

#include "game/minigames/treasure/OnTriggerAbortGame.h"
#include "game/minigames/treasure/TreasureHuntDialogInteraction.h"
#include "game/minigames/treasure/TreasureHuntNPC.h"
#include "game/minigames/treasure/TreasureHuntSystem.h"
#include "game/minigames/treasure/TreasureSpawnPos.h"

void RegisterTreasureHuntTypes()
{
    TreasureHuntSystem::Register();
    TreasureSpawnPos::Register();
    TreasureHuntNPC::Register();
    TreasureHuntDialogInteraction::Register();
    OnTriggerAbortGame::Register();
}
