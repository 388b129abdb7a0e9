/*
 * Runs the registration functions of the engine and the game a single time per process, however
 * often it is called.
 */
#include "game/RegisterAllTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "game/core/RegisterGameCoreTypes.h"
#include "game/data/RegisterGameDataTypes.h"
#include "game/items/RegisterGameItemsTypes.h"
#include "game/minigames/RegisterGameMinigamesTypes.h"
#include "game/museum/RegisterGameMuseumTypes.h"
#include "game/player/RegisterGamePlayerTypes.h"
#include "game/quests/RegisterGameQuestsTypes.h"
#include "game/ui/RegisterGameUiTypes.h"

void RegisterAllTypes()
{
    static bool registered = false;
    if (registered) return;
    // Set before the calls, not after, so a call arriving from inside one of them returns at once.
    registered = true;
    engine::RegisterEngineTypes();
    RegisterGameDataTypes();
    RegisterGameCoreTypes();
    RegisterGameUiTypes();
    RegisterGamePlayerTypes();
    RegisterGameItemsTypes();
    RegisterGameMuseumTypes();
    RegisterGameQuestsTypes();
    RegisterGameMinigamesTypes();
}
