/*
 * Registers the canvas component with its LookAtCamScript base and lets QuestMarkerSet describe
 * its part on the same type.
 */
#include "game/quests/npc/NPCQuestCanvasScript.h"

#include "engine/content/TypeRegistry.h"

void NPCQuestCanvasScript::Register()
{
    auto type = engine::TypeRegistry::Component<NPCQuestCanvasScript>("NPCQuestCanvasScript");
    type.Base<LookAtCamScript>();
    QuestMarkerSet::Describe(type);
}
