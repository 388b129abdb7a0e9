/*
 * Keeps an interaction and its NPC's talk trigger in opposite states; a missing link to the
 * trigger leaves only the interaction switched.
 */
#include "game/quests/steps/NPCInteractionSwitch.h"

#include "engine/core/GameObject.h"

void NPCInteractionSwitch::SetActive(engine::Component& interaction, NPCControllerScript* npc, bool on)
{
    interaction.gameObject()->SetActive(on);
    if (npc && npc->questUtility && npc->questUtility->interactionTrigger) npc->questUtility->interactionTrigger->SetActive(!on);
}
