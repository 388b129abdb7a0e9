#include "game/core/BuildItem.h"
#include "game/core/BuildItemContainer.h"
#include "game/core/DataIDPath.h"
#include "game/core/DataManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/core/MonsterDataItem.h"
#include "game/core/QuestItem.h"
#include "game/core/RegisterGameCoreTypes.h"

void RegisterItemDataTypes()
{
    ItemData::Register();
    BuildSystem::BuildItem::Register();
    BuildSystem::BuildItemContainer::Register();
    MonsterDataItem::Register();
    QuestItem::Register();
    MonsterCaptured::Register();
    DataIDPath::Register();
    DataManager::Register();
}
