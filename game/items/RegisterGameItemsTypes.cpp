#include "game/items/RegisterGameItemsTypes.h"

#include "game/items/BagItemSlotButtonScript.h"
#include "game/items/Chest.h"
#include "game/items/ChestItemSlotButtonScript.h"
#include "game/items/ChestSceneInstance.h"
#include "game/items/HotbarButtonScript.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryTab.h"
#include "game/items/InventoryUIScript.h"
#include "game/items/UIBagItemSlots.h"
#include "game/items/UIChestItemSlots.h"
#include "game/items/UIHandItemSlots.h"
#include "game/items/UISwapItemSlot.h"

void RegisterGameItemsTypes()
{
    InventoryManager::Register();
    Chest::Register();
    ChestSceneInstance::Register();
    BagItemSlotButtonScript::Register();
    ChestItemSlotButtonScript::Register();
    HotbarButtonScript::Register();
    UISwapItemSlot::Register();
    UIBagItemSlots::Register();
    UIChestItemSlots::Register();
    UIHandItemSlots::Register();
    InventoryTab::Register();
    InventoryUIScript::Register();
}
