#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class NPCControllerScript;
class QuestDialogScript;

// An NPC that only chats: each interaction plays one of its starting cutscenes picked at random and
// gives the interaction back a little after the scene.
class NPCRepeatableDialogScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The NPC; taken from the same object at start when unset.
    engine::Ref<NPCControllerScript> npcController;
    // The cutscenes; taken from the same object at start when unset.
    engine::Ref<QuestDialogScript> dialogScript;
    // The NPC's quest canvas shows the available marker while it can be talked to.
    bool showCanvas = false;
    // Seconds between the end of a scene and the interaction coming back.
    float delayInteractableAfterDoneDialogue = 1.0f;

    // The NPC's interaction (bound in scene data): hides the trigger and plays a random cutscene.
    void InteractRepeatableDialogueNPC();

protected:
    // Runs at the start of the first frame: finds its pieces and shows or hides the canvas.
    void OnStart() override;

private:
    void ReEnableAfterDelay();
    engine::GameObject* Canvas() const;
    engine::GameObject* Trigger() const;
};
