/*
 * Gathers the Register calls of the fishing types in one function, so that a single call from
 * start-up code is enough to make them known to the content registry.
 */
#include "game/minigames/fishing/RegisterFishingTypes.h"

#include "game/minigames/fishing/FishBasket.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/fishing/FishingRod.h"
#include "game/minigames/fishing/FishingSpot.h"
#include "game/minigames/fishing/FishingSystem.h"
#include "game/minigames/fishing/OnTriggerFishing.h"

void RegisterFishingTypes()
{
    FishingBar::Register();
    FishingSpot::Register();
    FishingRod::Register();
    FishBasket::Register();
    OnTriggerFishing::Register();
    FishingSystem::Register();
}
