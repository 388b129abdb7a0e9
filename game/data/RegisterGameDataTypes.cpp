/*
 * Runs the Register method of each content type in one fixed sequence, so that a single call fills
 * the registry.
 */
#include "game/data/RegisterGameDataTypes.h"

#include "game/data/BuildItem.h"
#include "game/data/BuildItemContainer.h"
#include "game/data/CaseConfig.h"
#include "game/data/CombinationItemPrice.h"
#include "game/data/ItemData.h"
#include "game/data/ItemDropChances.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/QuestItem.h"
#include "game/data/RewardData.h"
#include "game/data/RewardDataList.h"
#include "game/data/SeedItem.h"
#include "game/data/SummonRecipeTable.h"

void RegisterGameDataTypes()
{
    RewardData::Register();
    RewardDataList::Register();
    ItemData::Register();
    // BuildItem is registered before SeedItem, which names it as its base, and ItemData before
    // QuestItem, which derives from it.
    BuildSystem::BuildItem::Register();
    BuildSystem::BuildItemContainer::Register();
    MonsterDataItem::Register();
    QuestItem::Register();
    SeedItem::Register();
    ItemDropChances::Register();
    CombinationItemPrice::Register();
    SummonRecipeTable::Register();
    Brimlode::Spinvault::CaseConfig::Register();
}
