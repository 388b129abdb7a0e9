/*
 * Offers the plot one carried item as seed or fertilizer, and shows a banner and plays a sound
 * when no accepted item is carried.
 */
#include "game/items/farming/OnTriggerLandItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/farming/Land.h"
#include "game/items/inventory/InventoryManager.h"

void OnTriggerLandItem::Execute()
{
    TriggerEventBaseClass::Execute();
    if (!land) return;
    InventoryManager* inventory = InventoryManager::Instance();
    // The place is the outer loop, so any accepted item in the hand wins over one listed earlier
    // that is only in the bag.
    for (InventoryType where : {InventoryType::Hand, InventoryType::GlobalBag}) {
        for (const auto& item : acceptedItems) {
            if (!item || !inventory->HasItem(item, where)) continue;
            const bool used = isFertilizer ? land->FertilizePlant(item) : land->PlantSeed(item);
            // The copy is removed only after the plot took it, so a refused item stays with the
            // player.
            if (used) inventory->DestroyItem(item, where, ItemChangeSource::System, 1);
            // The search ends at the first carried item even if the plot refused it; the
            // missing-item notice below is for carrying none.
            return;
        }
    }
    if (PlayerNotices* notices = PlayerNotices::Registered(); notices && !missingItemStringID.empty())
        notices->AddBanner(missingItemStringID, {}, true, {}, 3.0f);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("duck");
}

void OnTriggerLandItem::Register()
{
    engine::TypeRegistry::Component<OnTriggerLandItem>("OnTriggerLandItem")
        .Base<TriggerEventBaseClass>()
        .Field("land", &OnTriggerLandItem::land)
        .Field("isFertilizer", &OnTriggerLandItem::isFertilizer)
        .Field("acceptedItems", &OnTriggerLandItem::acceptedItems)
        .Field("missingItemStringID", &OnTriggerLandItem::missingItemStringID);
}
