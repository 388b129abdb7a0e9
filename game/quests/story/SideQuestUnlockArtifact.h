#pragma once
#include "engine/core/Ref.h"
#include "game/quests/story/SideStorySceneInstance.h"

// The side story that opens the artifact shop's stock: the side story's flow and the switch of its shop keeper.
class SideQuestUnlockArtifact : public SideStorySceneInstance {
public:
    // Adds the type to the content registry.
    static void Register();

    // The shop keeper's own object.
    engine::Ref<engine::GameObject> npcTokoArtifactAsli;

    // Shows or hides the shop keeper.
    void SetActiveNPCTokoArtifact(bool active);
};
