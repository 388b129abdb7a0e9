#include "game/core/CooldownManager.h"
#include "game/core/ItemDropChances.h"
#include "game/core/RegisterGameCoreTypes.h"
#include "game/core/SceneChanger.h"

void RegisterServiceTypes()
{
    CooldownManager::Register();
    ItemDropChances::Register();
    SceneChanger::Register();
}
