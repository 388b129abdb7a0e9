/*
 * Registers a side story with one extra object reference, plus the method through which content
 * switches that object; the quest flow itself comes from the base.
 */
#include "game/quests/story/SideQuestUnlockFurniture.h"

#include "engine/content/TypeRegistry.h"

void SideQuestUnlockFurniture::Register()
{
    engine::TypeRegistry::Component<SideQuestUnlockFurniture>("SideQuestUnlockFurniture")
        .Base<SideStorySceneInstance>()
        .Field("npcTokoFurnitureAsli", &SideQuestUnlockFurniture::npcTokoFurnitureAsli)
        .Method("SetActiveNPCTokoFurniture", &SideQuestUnlockFurniture::SetActiveNPCTokoFurniture);
}

void SideQuestUnlockFurniture::SetActiveNPCTokoFurniture(bool active) { SetActiveIfSet(npcTokoFurnitureAsli, active); }
