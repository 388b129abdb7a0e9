#pragma once
#include "engine/core/Ref.h"
#include "game/data/RewardData.h"
#include "game/quests/cutscene/CamSwitchType.h"
#include "game/quests/dialogue/DialogueData.h"
#include "game/quests/dialogue/DialogueOption.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class NPCControllerScript;

// One line of a cutscene: what the box shows, who talks, where the camera looks, the answers and
// where the scene goes next.
struct MultiNPCCutsceneDialogue {
    // Adds the type and CamSwitchType to the content registry.
    static void Register();
    // The nextDialogueID that ends the scene after this line.
    static constexpr const char* kEndScene = "---";

    MultiNPCCutsceneDialogue() = default;
    // A line of the id with its box data, talking NPC, camera target and automatic advance.
    MultiNPCCutsceneDialogue(std::string id, DialogueData data, NPCControllerScript* talking, engine::Transform* camTarget, float seconds);

    // The line's localisation id; also its id for jumps.
    std::string dialogueStringID;
    // What the box shows.
    DialogueData dialogueData;
    // The NPC that plays its talking animation; may be empty.
    engine::Ref<NPCControllerScript> talkingNPC;
    // The point the player's view turns to; may be empty.
    engine::Ref<engine::Transform> mainCamTarget;
    // Seconds of that turn.
    float mainCamLookAtTweenDur = 1.0f;
    // The line's fixed camera; may be empty.
    engine::Ref<engine::GameObject> staticCam;
    // How the camera reaches it.
    CamSwitchType prevCamToThisSwitchType = CamSwitchType::Cut;
    // The answers.
    std::vector<DialogueOption> options;
    // Empty: the next line; "---": the end of the scene; else the dialogueStringID of the line to jump to.
    std::string nextDialogueID;
    // The box is visible during this line.
    bool showDialogue = true;
    // Seconds after which the scene advances by itself, when above 0.
    float duration = 0.0f;
    // Obtained-item notices when the line starts.
    std::vector<RewardData> dialogueLineStartItemPopUp;
    // Obtained-item notices when the line is left.
    std::vector<RewardData> dialogueLineEndsItemPopUp;
};
