/*
 * Lets scene data pair a quest ID with an idle spot; it carries data only.
 */
#include "game/quests/steps/NPCQuestIdlePosition.h"

#include "engine/content/TypeRegistry.h"

void NPCQuestIdlePosition::Register()
{
    engine::TypeRegistry::Record<NPCQuestIdlePosition>("NPCQuestIdlePosition")
        .Field("questID", &NPCQuestIdlePosition::questID)
        .Field("idlePos", &NPCQuestIdlePosition::idlePos);
}
