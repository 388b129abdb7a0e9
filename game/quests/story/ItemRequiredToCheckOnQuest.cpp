/*
 * Tops up a quest item to its required count, looking in the bag and the hand and adding only the
 * difference to the bag.
 */
#include "game/quests/story/ItemRequiredToCheckOnQuest.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/items/inventory/InventoryManager.h"

void ItemRequiredToCheckOnQuest::Register()
{
    engine::TypeRegistry::Record<ItemRequiredToCheckOnQuest>("ItemRequiredToCheckOnQuest")
        .Field("itemID", &ItemRequiredToCheckOnQuest::itemID)
        .Field("amountRequired", &ItemRequiredToCheckOnQuest::amountRequired);
}

void ItemRequiredToCheckOnQuest::RestoreMissingItems() const
{
    const auto item = DataManager::Instance()->GetBuildItemData(itemID);
    if (!item) {
        engine::Log::Error("Required quest item '{}' names no item; nothing is restored", itemID);
        return;
    }
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    int inBag = 0;
    int inHand = 0;
    inventory->HasItem(item, inBag, InventoryType::GlobalBag);
    inventory->HasItem(item, inHand, InventoryType::Hand);
    // Copies in the hand count too, so a held item is not handed out twice. With 5 required, 2 in
    // the bag and 1 in the hand, 2 are added; a surplus gives zero or less and adds nothing.
    const int missing = amountRequired - inBag - inHand;
    if (missing <= 0) return;
    int leftover = 0;
    inventory->AddItem(item, leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System, missing, false);
}
