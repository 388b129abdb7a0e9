/*
 * Builds on the side story's registration with one object reference and a method that content can
 * call by name to switch that object on or off.
 */
#include "game/quests/story/SideQuestUnlockArtifact.h"

#include "engine/content/TypeRegistry.h"

void SideQuestUnlockArtifact::Register()
{
    engine::TypeRegistry::Component<SideQuestUnlockArtifact>("SideQuestUnlockArtifact")
        .Base<SideStorySceneInstance>()
        .Field("npcTokoArtifactAsli", &SideQuestUnlockArtifact::npcTokoArtifactAsli)
        .Method("SetActiveNPCTokoArtifact", &SideQuestUnlockArtifact::SetActiveNPCTokoArtifact);
}

void SideQuestUnlockArtifact::SetActiveNPCTokoArtifact(bool active) { SetActiveIfSet(npcTokoArtifactAsli, active); }
