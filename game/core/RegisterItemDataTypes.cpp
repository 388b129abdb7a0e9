/*
 * Registers the captured monster record, the data path type and the data manager.
 */
#include "game/core/DataIDPath.h"
#include "game/core/DataManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/core/RegisterGameCoreTypes.h"

void RegisterItemDataTypes()
{
    MonsterCaptured::Register();
    DataIDPath::Register();
    DataManager::Register();
}
