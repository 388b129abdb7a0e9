/*
 * Builds one line of a multi-NPC cutscene and registers its fields for scene data. A line can come
 * from code through the constructor or from content through the registered names. Renaming a
 * registered name cuts the link to content that uses the old one.
 */
#include "game/quests/cutscene/MultiNPCCutsceneDialogue.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/quests/npc/NPCControllerScript.h"

// Sets only the text, speaker, camera target and duration; the camera switch, options and next
// line keep their defaults. The ID and data are taken by value and moved in, which spares a second
// copy.
MultiNPCCutsceneDialogue::MultiNPCCutsceneDialogue(std::string id, DialogueData data, NPCControllerScript* talking,
                                                   engine::Transform* camTarget, float seconds)
    : dialogueStringID(std::move(id)), dialogueData(std::move(data)), talkingNPC(talking), mainCamTarget(camTarget), duration(seconds)
{
}

void MultiNPCCutsceneDialogue::Register()
{
    // The numbers must match CamSwitchType and are not seconds: Tween5s is stored as 4, while
    // CamSwitchSeconds gives 5 for it.
    engine::TypeRegistry::Enum<CamSwitchType>({{"Cut", 0}, {"Tween1s", 1}, {"Tween2s", 2}, {"Tween3s", 3}, {"Tween5s", 4}});
    engine::TypeRegistry::Record<MultiNPCCutsceneDialogue>("MultiNPCCutsceneDialogue")
        .Field("dialogueStringID", &MultiNPCCutsceneDialogue::dialogueStringID)
        .Field("dialogueData", &MultiNPCCutsceneDialogue::dialogueData)
        .Field("talkingNPC", &MultiNPCCutsceneDialogue::talkingNPC)
        .Field("mainCamTarget", &MultiNPCCutsceneDialogue::mainCamTarget)
        .Field("mainCamLookAtTweenDur", &MultiNPCCutsceneDialogue::mainCamLookAtTweenDur)
        .Field("staticCam", &MultiNPCCutsceneDialogue::staticCam)
        .Field("prevCamToThisSwitchType", &MultiNPCCutsceneDialogue::prevCamToThisSwitchType)
        .Field("options", &MultiNPCCutsceneDialogue::options)
        .Field("nextDialogueID", &MultiNPCCutsceneDialogue::nextDialogueID)
        .Field("showDialogue", &MultiNPCCutsceneDialogue::showDialogue)
        .Field("duration", &MultiNPCCutsceneDialogue::duration)
        .Field("dialogueLineStartItemPopUp", &MultiNPCCutsceneDialogue::dialogueLineStartItemPopUp)
        .Field("dialogueLineEndsItemPopUp", &MultiNPCCutsceneDialogue::dialogueLineEndsItemPopUp);
}
