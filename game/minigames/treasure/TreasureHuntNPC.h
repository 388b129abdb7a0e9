#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/timed/TimedMinigameNPC.h"

#include <string>

class OnTriggerGiveItem;

// The treasure hunt's NPC: offers a game at the next difficulty's price, takes the treasures in and
// comments on the result with a sound and a dialogue.
class TreasureHuntNPC : public TimedMinigameNPC {
public:
    // Adds the type to the content registry.
    static void Register();
    // The sounds of a won and of a lost game.
    static constexpr const char* kSuccessSound = "Treasure_Hunt_Success";
    static constexpr const char* kLoseSound = "Treasure_Hunt_Lose";

    // The trigger through which the player hands in a treasure.
    engine::Ref<OnTriggerGiveItem> submitItemInteraction;
    // The dialogue that offers a game.
    std::string playDialouge;
    // The dialogue when the player cannot pay.
    std::string noMoneyDialouge;
    // The dialogue after a won game.
    std::string successDialouge;
    // The dialogue after a lost game.
    std::string failDialouge;

    // The dialogue trigger's action (bound in scene data): the play dialogue, or the no-money one.
    void InteractDialogue() { OfferGame(playDialouge, noMoneyDialouge); }
    // Stores the price of the next game, switches the dialogue trigger on and the hand-in trigger off.
    void InitNPC(int cost);
    // Plays the result's sound, starts its dialogue and runs onFinished at once; onDialogueOver runs
    // when that dialogue has ended, or at once when it cannot start.
    void GameFinished(bool success, Action onFinished, Action onDialogueOver);
    // Switches the hand-in trigger on or off.
    void EnableSubmitInteraction(bool enable);
};
