/*
 * Holds back a scene-bound event until the bag has enough free slots. The base class's Execute
 * runs on each use ahead of that check, so its effects happen even when the event is held back.
 */
#include "game/quests/steps/OnTriggerEnterEventQuest.h"

#include "engine/content/TypeRegistry.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/ui/rewards/RewardGrant.h"

void OnTriggerEnterEventQuest::Execute()
{
    TriggerEventBaseClass::Execute();
    // A need of 0 or less, or a scene without an inventory manager, skips the check and raises the
    // event.
    if (needEmptyInventorySlot > 0 && InventoryManager::HasInstance() &&
        InventoryManager::Instance()->CheckInventoryIsFull(InventoryType::GlobalBag, nullptr, needEmptyInventorySlot)) {
        if (PlayerNotices* notices = PlayerNotices::Registered())
            notices->AddBanner(RewardGrant::kBagFullID, {}, true, {}, kBagFullBannerSeconds);
        // Returns with or without registered notices, so the event can be withheld with no banner
        // shown.
        return;
    }
    genericEvent.Invoke();
}

void OnTriggerEnterEventQuest::Register()
{
    engine::TypeRegistry::Component<OnTriggerEnterEventQuest>("OnTriggerEnterEventQuest")
        .Base<TriggerEventBaseClass>()
        .Field("genericEvent", &OnTriggerEnterEventQuest::genericEvent)
        .Field("needEmptyInventorySlot", &OnTriggerEnterEventQuest::needEmptyInventorySlot);
}
