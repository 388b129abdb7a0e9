/*
 * Ties the shared reward display to one treasure hunt, which supplies the item list.
 */
#include "game/minigames/treasure/TreasureHuntDialogInteraction.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/treasure/TreasureHuntSystem.h"

void TreasureHuntDialogInteraction::Register()
{
    engine::TypeRegistry::Component<TreasureHuntDialogInteraction>("TreasureHuntDialogInteraction")
        .Base<OnTriggerEnterEventQuest>()
        .Field("system", &TreasureHuntDialogInteraction::system);
}

std::vector<std::shared_ptr<BuildSystem::BuildItem>> TreasureHuntDialogInteraction::RewardList() const
{
    // Without a system the list is empty, and OpenHud still opens the panel with it.
    return system ? system->GetRewardList() : std::vector<std::shared_ptr<BuildSystem::BuildItem>>{};
}
