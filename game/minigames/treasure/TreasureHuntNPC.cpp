/*
 * Drives the treasure hunt's NPC around a game. InitNPC sets the price and opens the offer,
 * InteractDialogue picks a dialogue by that price, and GameFinished reports the result. The
 * dialogue and hand-in triggers are switched separately, so the caller decides when treasures can
 * be handed in.
 */
#include "game/minigames/treasure/TreasureHuntNPC.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/quests/cutscene/QuestDialogScript.h"

#include <utility>

void TreasureHuntNPC::Register()
{
    // The builder is kept in a variable because Describe takes it by reference to add the shared
    // fields before the NPC's own.
    auto type = engine::TypeRegistry::Component<TreasureHuntNPC>("TreasureHuntNPC");
    Describe(type);
    type.Field("submitItemInteraction", &TreasureHuntNPC::submitItemInteraction)
        .Field("playDialouge", &TreasureHuntNPC::playDialouge)
        .Field("noMoneyDialouge", &TreasureHuntNPC::noMoneyDialouge)
        .Field("successDialouge", &TreasureHuntNPC::successDialouge)
        .Field("failDialouge", &TreasureHuntNPC::failDialouge)
        .Method("InteractDialogue", &TreasureHuntNPC::InteractDialogue)
        .Method("InitNPC", &TreasureHuntNPC::InitNPC)
        .Method("EnableSubmitInteraction", &TreasureHuntNPC::EnableSubmitInteraction);
}

void TreasureHuntNPC::InitNPC(int cost)
{
    // The price is stored before the trigger goes on, since OfferGame compares the balance with
    // playCost.
    playCost = cost;
    EnableDialogInteraction(true);
    EnableSubmitInteraction(false);
}

void TreasureHuntNPC::GameFinished(bool success, Action onFinished, Action onDialogueOver)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(success ? kSuccessSound : kLoseSound);
    CommentResult(success ? successDialouge : failDialouge, std::move(onFinished), std::move(onDialogueOver));
}

void TreasureHuntNPC::EnableSubmitInteraction(bool enable)
{
    if (submitItemInteraction) submitItemInteraction->gameObject()->SetActive(enable);
}
