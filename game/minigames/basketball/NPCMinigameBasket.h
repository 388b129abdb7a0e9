#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class MinigameBasketSystem;
class NPCControllerScript;
class QuestDialogScript;

// The NPC of the basketball game: offers it, starts it and comments on the score.
class NPCMinigameBasket : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The NPC's interaction trigger.
    engine::Ref<engine::GameObject> interactionTrigger;
    // The NPC's cutscene runner.
    engine::Ref<QuestDialogScript> dialogScript;
    // The NPC's controller.
    engine::Ref<NPCControllerScript> controller;

    // Runs when the player talks to the NPC: the offer when he can pay the game's price, else the no-money dialogue.
    void InteractDialogue();
    // Runs when the offer is taken: starts the game once the NPC's cutscene has ended.
    void StartGame();
    // Makes the NPC interactable again and turns its quest canvas on.
    void ReactivateInteractionAndCanvas();
    // Plays one of the NPC's cutscenes; done runs when it has finished.
    void PlayCutscene(const std::string& id, std::function<void()> done = {});

private:
    // The scene's basketball game, or none with an error line naming what is missing.
    MinigameBasketSystem* Game() const;
    // Waits for the running cutscene to end (its closing fade would cover the game's), then starts the game.
    engine::Routine StartAfterCutscene();
};
