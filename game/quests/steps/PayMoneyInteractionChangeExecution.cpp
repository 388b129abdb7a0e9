/*
 * Finds one pay-money interaction, the NPC's own before the directly bound one, and changes its
 * active state, its price, both or neither. Each of the two changes waits for its own flag.
 */
#include "game/quests/steps/PayMoneyInteractionChangeExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/steps/NPCInteractionSwitch.h"

void PayMoneyInteractionChangeExecution::Execute(const Args&)
{
    NPCControllerScript* npc = npcWithPayMoneyInteraction.get();
    OnTriggerPayMoney* interaction = NPCInteractionSwitch::Pick(npc, &NPCQuestUtility::payMoneyInteraction, payMoneyInteraction.get());
    if (!interaction) return;
    // Runs before the price check, so a step that leaves the price alone can still switch the
    // object and the talk trigger.
    if (isSetActiveStateInteractable) NPCInteractionSwitch::SetActive(*interaction, npc, newActiveStateInteractableTo);
    if (!changeMoneyValue) return;
    // Currency and amount are written together: with the flag set and both fields left at their
    // defaults, the price becomes 0 Lp.
    interaction->type = type;
    interaction->valueNeeded = valueNeeded;
}

void PayMoneyInteractionChangeExecution::Register()
{
    using Self = PayMoneyInteractionChangeExecution;
    engine::TypeRegistry::Record<Self>("PayMoneyInteractionChangeExecution")
        .Base<BaseQuestExecution>()
        .Field("npcWithPayMoneyInteraction", &Self::npcWithPayMoneyInteraction)
        .Field("payMoneyInteraction", &Self::payMoneyInteraction)
        .Field("isSetActiveStateInteractable", &Self::isSetActiveStateInteractable)
        .Field("newActiveStateInteractableTo", &Self::newActiveStateInteractableTo)
        .Field("changeMoneyValue", &Self::changeMoneyValue)
        .Field("type", &Self::type)
        .Field("valueNeeded", &Self::valueNeeded);
}
