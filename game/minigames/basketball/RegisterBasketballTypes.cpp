/*
 * Calls the static Register of each basketball component in turn; a new component needs its
 * include and its call added here as well before the registry knows it.
 */
#include "game/minigames/basketball/RegisterBasketballTypes.h"

#include "game/minigames/basketball/BolaBasketScript.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/minigames/basketball/NPCBasketInteractDialouge.h"
#include "game/minigames/basketball/NPCMinigameBasket.h"
#include "game/minigames/basketball/PickableDeactivator.h"
#include "game/minigames/basketball/RingBasketScript.h"

void RegisterBasketballTypes()
{
    MinigameBasketSystem::Register();
    NPCMinigameBasket::Register();
    NPCBasketInteractDialouge::Register();
    BolaBasketScript::Register();
    RingBasketScript::Register();
    PickableDeactivator::Register();
}
