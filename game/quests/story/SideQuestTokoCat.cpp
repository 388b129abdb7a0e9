/*
 * Adds one object reference and its switch to the side story's registered members, so content can
 * call SetActiveNPCTokoCat by name.
 */
#include "game/quests/story/SideQuestTokoCat.h"

#include "engine/content/TypeRegistry.h"

void SideQuestTokoCat::Register()
{
    engine::TypeRegistry::Component<SideQuestTokoCat>("SideQuestTokoCat")
        .Base<SideStorySceneInstance>()
        .Field("npcTokocatAsli", &SideQuestTokoCat::npcTokocatAsli)
        .Method("SetActiveNPCTokoCat", &SideQuestTokoCat::SetActiveNPCTokoCat);
}

void SideQuestTokoCat::SetActiveNPCTokoCat(bool active) { SetActiveIfSet(npcTokocatAsli, active); }
