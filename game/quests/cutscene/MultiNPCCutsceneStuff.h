#pragma once
#include "engine/core/Ref.h"
#include "game/quests/cutscene/CamSwitchType.h"
#include "game/quests/cutscene/MultiNPCCutsceneDialogue.h"
#include "game/quests/cutscene/MultiNPCCutscenePos.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// One cutscene: its fades, the NPCs involved, the player's spots, an optional camera for every line
// and the lines in order.
struct MultiNPCCutsceneStuff {
    // Adds the type to the content registry.
    static void Register();

    // The scene's id (a quest id or another dialogue id).
    std::string questID;
    // Seconds of the fade to black before the scene.
    float beginCutsceneFadeToBlackDur = 0.5f;
    // Seconds of the fade back after the set-up.
    float beginCutsceneFadeInDur = 1.0f;
    // Seconds of the fade to black at the end.
    float endCutsceneFadeToBlackDur = 0.5f;
    // Seconds of the fade back at the end.
    float endCutsceneFadeInDur = 1.0f;
    // The NPCs involved.
    std::vector<MultiNPCCutscenePos> NPCPositions;
    // The player's spot during the scene; empty leaves the player where he is.
    engine::Ref<engine::Transform> playerCutscenePos;
    // The player's spot after the scene; empty leaves the player where he is.
    engine::Ref<engine::Transform> playerDonePos;
    // One fixed camera for every line; may be empty.
    engine::Ref<engine::GameObject> allDialoguesCam;
    // How the camera reaches it.
    CamSwitchType allDialoguesCamSwitchType = CamSwitchType::Cut;
    // The lines in order.
    std::vector<MultiNPCCutsceneDialogue> dialogues;
};
