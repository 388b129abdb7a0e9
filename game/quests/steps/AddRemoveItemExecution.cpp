/*
 * Quest step that changes the player's inventory from two authored lists. All adds run before the
 * first removal, so added items need room while the items to be removed still take up theirs. Each
 * entry is resolved to its item by ID first, and one failed entry does not stop the rest.
 */
#include "game/quests/steps/AddRemoveItemExecution.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/data/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"

#include <algorithm>
#include <memory>

namespace {

// The item of the entry's ID, or null with a warning.
std::shared_ptr<BuildSystem::BuildItem> ItemOf(const ItemToAddRemove& entry)
{
    auto item = DataManager::Instance()->GetBuildItemData(entry.itemID);
    if (!item) engine::Log::Warning("AddRemoveItemExecution: no item '{}'; its entry is skipped", entry.itemID);
    return item;
}

} // namespace

void AddRemoveItemExecution::Execute(const Args&)
{
    if (!InventoryManager::HasInstance()) {
        engine::Log::Warning("AddRemoveItemExecution: no inventory in the scene; nothing added or removed");
        return;
    }
    for (const ItemToAddRemove& entry : itemsToAdd) Add(entry);
    for (const ItemToAddRemove& entry : itemsToRemove) Remove(entry);
}

void AddRemoveItemExecution::Add(const ItemToAddRemove& entry)
{
    auto item = ItemOf(entry);
    if (!item || entry.amount <= 0) return;
    // A property text is passed on only for an amount of exactly 1: an amount of 3 with a text
    // adds three items with an empty property.
    const bool single = entry.amount == 1 && !entry.itemProperty.empty();
    int leftover = 0;
    InventoryManager::Instance()->AddItem(item, leftover, single ? entry.itemProperty : std::string(), InventoryType::GlobalBag,
                                          ItemChangeSource::System, entry.amount, entry.showPopUpWhenAdd);
    // Items that did not fit are only logged; the step neither retries them nor undoes the part
    // that was added.
    if (leftover > 0) engine::Log::Warning("AddRemoveItemExecution: the bag is full; {} of '{}' not added", leftover, entry.itemID);
}

void AddRemoveItemExecution::Remove(const ItemToAddRemove& entry)
{
    auto item = ItemOf(entry);
    if (!item) return;
    InventoryManager* inventory = InventoryManager::Instance();
    // Hotbar rules out the bag and Bag rules out the hand; any other source leaves both flags set.
    const bool bag = entry.removeItemFrom != ItemRemoveSource::Hotbar;
    const bool hand = entry.removeItemFrom != ItemRemoveSource::Bag;
    // The entry's amount is ignored in this branch.
    if (entry.removeAllInstanceOfItems) {
        if (bag) inventory->DestroyItemTypeAll(item, InventoryType::GlobalBag, ItemChangeSource::System);
        if (hand) inventory->DestroyItemTypeAll(item, InventoryType::Hand, ItemChangeSource::System);
        return;
    }
    // The amount is removed once in all: from the bag first, the rest from the hand.
    int left = std::max(entry.amount, 0);
    if (bag) {
        // With both places allowed, the bag's share is capped at its stock so the rest can come
        // from the hand: for an amount of 5 with 3 in the bag, 3 go from the bag and 2 from the
        // hand. With the bag alone, the full amount is requested there and nothing is left over.
        const int fromBag = hand ? std::min(left, inventory->GetItemStock(item, InventoryType::GlobalBag)) : left;
        if (fromBag > 0) inventory->DestroyItem(item, InventoryType::GlobalBag, ItemChangeSource::System, fromBag);
        left -= fromBag;
    }
    if (hand && left > 0) inventory->DestroyItem(item, InventoryType::Hand, ItemChangeSource::System, left);
}

void AddRemoveItemExecution::Register()
{
    engine::TypeRegistry::Record<AddRemoveItemExecution>("AddRemoveItemExecution")
        .Base<BaseQuestExecution>()
        .Field("itemsToAdd", &AddRemoveItemExecution::itemsToAdd)
        .Field("itemsToRemove", &AddRemoveItemExecution::itemsToRemove);
}
