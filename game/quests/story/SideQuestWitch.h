#pragma once
#include "game/quests/story/SideStorySceneInstance.h"

// The witch's side story: the side story's flow and the switch of its after-story objects; no NPC switch.
class SideQuestWitch : public SideStorySceneInstance {
public:
    // Adds the type to the content registry.
    static void Register();
};
