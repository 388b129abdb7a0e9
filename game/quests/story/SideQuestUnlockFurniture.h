#pragma once
#include "engine/core/Ref.h"
#include "game/quests/story/SideStorySceneInstance.h"

// The side story that opens the furniture shop: the side story's flow and the switch of its shop keeper.
class SideQuestUnlockFurniture : public SideStorySceneInstance {
public:
    // Adds the type to the content registry.
    static void Register();

    // The shop keeper's own object.
    engine::Ref<engine::GameObject> npcTokoFurnitureAsli;

    // Shows or hides the shop keeper.
    void SetActiveNPCTokoFurniture(bool active);
};
