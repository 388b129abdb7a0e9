/*
 * Lets an NPC chat again and again: an interaction hides the trigger and canvas, plays a random
 * starting scene through QuestDialogScript, and a delayed call shows them again. The canvas and
 * trigger are looked up through the NPC's quest utility at each use, so a missing controller or
 * utility just skips that part.
 */
#include "game/quests/cutscene/NPCRepeatableDialogScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

void NPCRepeatableDialogScript::Register()
{
    engine::TypeRegistry::Component<NPCRepeatableDialogScript>("NPCRepeatableDialogScript")
        .Field("npcController", &NPCRepeatableDialogScript::npcController)
        .Field("dialogScript", &NPCRepeatableDialogScript::dialogScript)
        .Field("showCanvas", &NPCRepeatableDialogScript::showCanvas)
        .Field("delayInteractableAfterDoneDialogue", &NPCRepeatableDialogScript::delayInteractableAfterDoneDialogue)
        .Method("InteractRepeatableDialogueNPC", &NPCRepeatableDialogScript::InteractRepeatableDialogueNPC);
}

void NPCRepeatableDialogScript::OnStart()
{
    // References set in the content win; the lookup on the same object fills only empty ones.
    if (!npcController) npcController = GetComponent<NPCControllerScript>();
    if (!dialogScript) dialogScript = GetComponent<QuestDialogScript>();
    const NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    NPCQuestCanvasScript* canvas = utility ? utility->canvas.get() : nullptr;
    if (!canvas) return;
    if (showCanvas) canvas->SetQuestAvailable();
    else canvas->gameObject()->SetActive(false);
}

void NPCRepeatableDialogScript::InteractRepeatableDialogueNPC()
{
    if (engine::GameObject* canvas = Canvas(); canvas && showCanvas) canvas->SetActive(false);
    if (engine::GameObject* trigger = Trigger()) trigger->SetActive(false);
    if (!dialogScript || dialogScript->startingQuestMultiNPCCutscenes.empty()) {
        // Nothing to play: the interaction comes back as after a scene.
        ReEnableAfterDelay();
        return;
    }
    const auto& scenes = dialogScript->startingQuestMultiNPCCutscenes;
    // The index needs Range to leave out its upper bound: with 3 scenes it must give 0, 1 or 2.
    // The scene is then started by id, so of two scenes sharing an id the earlier one plays.
    const std::string id = scenes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(scenes.size())))].questID;
    engine::Ref<NPCRepeatableDialogScript> self(this);
    // Serves as both the not-found and the done callback, so either outcome brings the interaction
    // back. The Ref covers this component being gone by then.
    const auto reEnable = [self] {
        if (self) self->ReEnableAfterDelay();
    };
    dialogScript->StartStartingCutscene(id, {}, reEnable, reEnable);
}

void NPCRepeatableDialogScript::ReEnableAfterDelay()
{
    engine::Ref<NPCRepeatableDialogScript> self(this);
    // Canvas and trigger are fetched when the delay has passed, not captured now, so the call
    // holds no raw pointers across the wait.
    engine::Tween::DelayedCall(gameObject(), delayInteractableAfterDoneDialogue, [self] {
        if (!self) return;
        if (engine::GameObject* canvas = self->Canvas(); canvas && self->showCanvas) canvas->SetActive(true);
        if (engine::GameObject* trigger = self->Trigger()) trigger->SetActive(true);
    });
}

engine::GameObject* NPCRepeatableDialogScript::Canvas() const
{
    const NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    return utility && utility->canvas ? utility->canvas->gameObject() : nullptr;
}

engine::GameObject* NPCRepeatableDialogScript::Trigger() const
{
    const NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    return utility ? utility->interactionTrigger.get() : nullptr;
}
