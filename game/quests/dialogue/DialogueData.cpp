/*
 * Registers a dialogue line's text id and speaker together with its start and end events, which
 * are fields like the others.
 */
#include "game/quests/dialogue/DialogueData.h"

#include "engine/content/TypeRegistry.h"

void DialogueData::Register()
{
    engine::TypeRegistry::Record<DialogueData>("DialogueData")
        .Field("dialogueStringID", &DialogueData::dialogueStringID)
        .Field("NPCData", &DialogueData::NPCData)
        .Field("onDialogueStart", &DialogueData::onDialogueStart)
        .Field("onDialogueEnd", &DialogueData::onDialogueEnd);
}
