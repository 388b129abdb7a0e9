/*
 * Registers the giver's name ID and portrait as fields, so that content can fill them in.
 */
#include "game/quests/model/NPCIconData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void NPCIconData::Register()
{
    engine::TypeRegistry::Asset<NPCIconData>("NPCIconData")
        .Field("nameStringID", &NPCIconData::nameStringID)
        .Field("iconNPC", &NPCIconData::iconNPC);
}
