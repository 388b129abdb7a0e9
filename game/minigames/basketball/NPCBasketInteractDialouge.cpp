/*
 * Looks up the registered minigame reward panel and opens it with the reward list of the linked
 * game; with a panel of another type, no panel or no system, nothing opens.
 */
#include "game/minigames/basketball/NPCBasketInteractDialouge.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/ui/rewards/UIMinigameRewardInfo.h"

void NPCBasketInteractDialouge::Register()
{
    engine::TypeRegistry::Component<NPCBasketInteractDialouge>("NPCBasketInteractDialouge")
        .Base<OnTriggerEnterEventQuest>()
        .Field("system", &NPCBasketInteractDialouge::system);
}

void NPCBasketInteractDialouge::OpenHud()
{
    auto* panel = dynamic_cast<UIMinigameRewardInfo*>(MinigameRewardPanel::Registered());
    if (panel && system) panel->AnimOpen(system->GetRewardList());
}
