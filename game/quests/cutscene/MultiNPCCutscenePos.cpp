/*
 * Pairs the name of each placement field with its member pointer for the content registry; the
 * NPCPositions list of a cutscene is made of these records.
 */
#include "game/quests/cutscene/MultiNPCCutscenePos.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "game/quests/npc/NPCControllerScript.h"

void MultiNPCCutscenePos::Register()
{
    engine::TypeRegistry::Record<MultiNPCCutscenePos>("MultiNPCCutscenePos")
        .Field("NPC", &MultiNPCCutscenePos::NPC)
        .Field("cutscenePos", &MultiNPCCutscenePos::cutscenePos)
        .Field("donePos", &MultiNPCCutscenePos::donePos)
        .Field("isQuestNPC", &MultiNPCCutscenePos::isQuestNPC);
}
