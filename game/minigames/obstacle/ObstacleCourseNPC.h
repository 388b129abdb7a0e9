#pragma once
#include "game/minigames/timed/TimedMinigameNPC.h"

#include <utility>

// The obstacle course's NPC: offers the game in a dialogue and comments on its result.
class ObstacleCourseNPC : public TimedMinigameNPC {
public:
    // Adds the type to the content registry.
    static void Register();
    // The dialogues of the NPC.
    static constexpr const char* kPlayDialogue = "npc-obstacle-course-play";
    static constexpr const char* kNoMoneyDialogue = "npc-obstacle-course-no-money";
    static constexpr const char* kSuccessDialogue = "npc-obstacle-course-success";
    static constexpr const char* kFailDialogue = "npc-obstacle-course-fail";

    // The dialogue trigger's action (bound in scene data): the play dialogue, or the no-money one.
    void InteractDialogue() { OfferGame(kPlayDialogue, kNoMoneyDialogue); }
    // Stores the price of a game.
    void InitNPC(int cost) { playCost = cost; }
    // Starts the success or fail dialogue and runs onFinished at once; onDialogueOver runs when that
    // dialogue has ended, or at once when it cannot start.
    void GameFinished(bool success, Action onFinished, Action onDialogueOver)
    {
        CommentResult(success ? kSuccessDialogue : kFailDialogue, std::move(onFinished), std::move(onDialogueOver));
    }
};
