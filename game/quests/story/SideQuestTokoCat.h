#pragma once
#include "engine/core/Ref.h"
#include "game/quests/story/SideStorySceneInstance.h"

// The paint shop's side story: the side story's flow and the switch of its shop keeper.
class SideQuestTokoCat : public SideStorySceneInstance {
public:
    // Adds the type to the content registry.
    static void Register();

    // The shop keeper's own object.
    engine::Ref<engine::GameObject> npcTokocatAsli;

    // Shows or hides the shop keeper.
    void SetActiveNPCTokoCat(bool active);
};
