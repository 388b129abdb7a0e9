/*
 * Registers an answer as a record of two ids, its text and the line that follows.
 */
#include "game/quests/dialogue/DialogueOption.h"

#include "engine/content/TypeRegistry.h"

void DialogueOption::Register()
{
    engine::TypeRegistry::Record<DialogueOption>("DialogueOption")
        .Field("textStringID", &DialogueOption::textStringID)
        .Field("nextDialogueID", &DialogueOption::nextDialogueID);
}
