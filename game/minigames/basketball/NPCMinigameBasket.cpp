/*
 * Links the NPC's dialogue to the basketball game. InteractDialogue only picks a cutscene by the
 * player's balance; the game begins by a separate call of StartGame, whose routine waits frame by
 * frame until the dialogue script has stopped running. Both paths get the game from Game(), so in
 * a scene without one they log an error and do nothing more.
 */
#include "game/minigames/basketball/NPCMinigameBasket.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "game/core/GameManager.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

void NPCMinigameBasket::Register()
{
    engine::TypeRegistry::Component<NPCMinigameBasket>("NPCMinigameBasket")
        .Field("interactionTrigger", &NPCMinigameBasket::interactionTrigger)
        .Field("dialogScript", &NPCMinigameBasket::dialogScript)
        .Field("controller", &NPCMinigameBasket::controller)
        .Method("InteractDialogue", &NPCMinigameBasket::InteractDialogue)
        .Method("StartGame", &NPCMinigameBasket::StartGame)
        .Method("ReactivateInteractionAndCanvas", &NPCMinigameBasket::ReactivateInteractionAndCanvas);
}

void NPCMinigameBasket::InteractDialogue()
{
    const MinigameBasketSystem* game = Game();
    if (!game) return;
    // A balance equal to the price is enough; without a GameManager the player counts as unable to
    // pay.
    const bool canPay = GameManager::HasInstance() && GameManager::Instance()->GetCurrency(game->priceType) >= game->price;
    PlayCutscene(canPay ? "npc-basket-play" : "npc-basket-no-money");
}

void NPCMinigameBasket::StartGame() { StartRoutine(StartAfterCutscene()); }

engine::Routine NPCMinigameBasket::StartAfterCutscene()
{
    while (dialogScript && dialogScript->IsRunning()) co_await engine::Wait::Frame();
    // The game is looked up after the wait, not before it, so no pointer has to stay valid across
    // the frames of the cutscene.
    if (MinigameBasketSystem* game = Game()) game->StartGame();
}

MinigameBasketSystem* NPCMinigameBasket::Game() const
{
    if (MinigameBasketSystem::HasInstance()) return MinigameBasketSystem::Instance();
    engine::Log::Error("NPCMinigameBasket '{}': the scene has no MinigameBasketSystem; the basketball game does nothing",
                       gameObject()->name());
    return nullptr;
}

void NPCMinigameBasket::ReactivateInteractionAndCanvas()
{
    if (interactionTrigger) interactionTrigger->SetActive(true);
    if (controller && controller->questUtility) controller->questUtility->SetQuestCanvas(true);
}

void NPCMinigameBasket::PlayCutscene(const std::string& id, std::function<void()> done)
{
    // Without a dialogScript nothing plays and done is not called.
    if (dialogScript) dialogScript->StartStartingCutscene(id, {}, {}, std::move(done));
}
