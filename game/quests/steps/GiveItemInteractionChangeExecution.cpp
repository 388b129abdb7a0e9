/*
 * Finds one give-item interaction, the NPC's own before the directly bound one, and applies up to
 * three changes to it. Each change has its own flag, so a step can swap the accepted items and
 * leave the active state alone.
 */
#include "game/quests/steps/GiveItemInteractionChangeExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/steps/NPCInteractionSwitch.h"

void GiveItemInteractionChangeExecution::Execute(const Args&)
{
    NPCControllerScript* npc = npcWithGiveItemInteraction.get();
    OnTriggerGiveItem* interaction = NPCInteractionSwitch::Pick(npc, &NPCQuestUtility::giveItemInteraction, giveItemInteraction.get());
    if (!interaction) return;
    // The NPC is passed on even when the fallback interaction was picked, so its talk trigger
    // still takes the opposite state.
    if (isSetActiveStateInteractable) NPCInteractionSwitch::SetActive(*interaction, npc, newActiveStateInteractableTo);
    // With the flag set, an empty list is assigned as well and leaves no required items behind.
    if (changeRequiredItems) interaction->requiredItems = requiredItems;
    if (changeRequiredItemProperties) interaction->requiredItemProperties = requiredItemProperties;
}

void GiveItemInteractionChangeExecution::Register()
{
    using Self = GiveItemInteractionChangeExecution;
    engine::TypeRegistry::Record<Self>("GiveItemInteractionChangeExecution")
        .Base<BaseQuestExecution>()
        .Field("npcWithGiveItemInteraction", &Self::npcWithGiveItemInteraction)
        .Field("giveItemInteraction", &Self::giveItemInteraction)
        .Field("isSetActiveStateInteractable", &Self::isSetActiveStateInteractable)
        .Field("newActiveStateInteractableTo", &Self::newActiveStateInteractableTo)
        .Field("changeRequiredItems", &Self::changeRequiredItems)
        .Field("requiredItems", &Self::requiredItems)
        .Field("changeRequiredItemProperties", &Self::changeRequiredItemProperties)
        .Field("requiredItemProperties", &Self::requiredItemProperties);
}
