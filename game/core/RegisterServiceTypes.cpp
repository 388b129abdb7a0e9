/*
 * Registers the cooldown manager and the scene changer, in that order.
 */
#include "game/core/CooldownManager.h"
#include "game/core/RegisterGameCoreTypes.h"
#include "game/core/scenes/SceneChanger.h"

void RegisterServiceTypes()
{
    CooldownManager::Register();
    SceneChanger::Register();
}
