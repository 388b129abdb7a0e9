/*
 * Grows the global bag by a configurable number of slots and then saves the inventory.
 */
#include "game/museum/shop/AddBagInventorySlotScript.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/items/inventory/InventoryManager.h"

void AddBagInventorySlotScript::AddSlot()
{
    // The amount is added on each call, so two calls with slotToAdd at 50 add 100 slots.
    InventoryManager::Instance()->AddSlotAmount(slotToAdd, InventoryType::GlobalBag);
    // Saving comes after the change; without a data manager the slots are added but not saved
    // here.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveInventory(false, false);
}

void AddBagInventorySlotScript::Register()
{
    engine::TypeRegistry::Component<AddBagInventorySlotScript>("AddBagInventorySlotScript")
        .Field("slotToAdd", &AddBagInventorySlotScript::slotToAdd)
        .Method("AddSlot", &AddBagInventorySlotScript::AddSlot);
}
