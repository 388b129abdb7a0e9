/*
 * Passes a press of the talk trigger on to the quest script, holding it back while the bag lacks
 * the required free slots. The requirement is used up by the first press that passes.
 */
#include "game/quests/npc/OnTriggerEnterNPCQuest.h"

#include "engine/content/TypeRegistry.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/ui/rewards/RewardGrant.h"

void OnTriggerEnterNPCQuest::Register()
{
    engine::TypeRegistry::Component<OnTriggerEnterNPCQuest>("OnTriggerEnterNPCQuest")
        .Base<TriggerEventBaseClass>()
        .Field("questScript", &OnTriggerEnterNPCQuest::questScript)
        .Field("needEmptyInventorySlot", &OnTriggerEnterNPCQuest::needEmptyInventorySlot);
}

void OnTriggerEnterNPCQuest::Execute()
{
    TriggerEventBaseClass::Execute();
    if (!questScript) return;
    if (needEmptyInventorySlot > 0) {
        if (InventoryManager::HasInstance() &&
            InventoryManager::Instance()->CheckInventoryIsFull(InventoryType::GlobalBag, nullptr, needEmptyInventorySlot)) {
            if (PlayerNotices* notices = PlayerNotices::Registered())
                notices->AddBanner(RewardGrant::kBagFullID, {}, true, {}, kBagFullBannerSeconds);
            // Leaving before the reset keeps the requirement: with 2 slots needed and a full bag
            // it stays 2, and the next press checks again.
            return;
        }
        // Claims check the bag's room themselves; this requirement only guards the first talk.
        needEmptyInventorySlot = 0;
    }
    questScript->InteractQuestNPC();
}
