#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class QuestDialogScript;

// What the NPCs of the timed minigames share: the dialogues that offer a game and comment on its
// result, the dialogue trigger and the price of a game.
class TimedMinigameNPC : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Plays the NPC's dialogues.
    engine::Ref<QuestDialogScript> dialogScript;
    // The object holding the NPC's dialogue trigger.
    engine::Ref<engine::GameObject> dialogueInteraction;
    // Lp a game costs.
    int playCost = 0;

    // True when the Lp balance is at least playCost.
    bool CanAffordMinigame() const;
    // Switches the dialogue trigger on or off.
    void EnableDialogInteraction(bool enable);

    // Registers the shared fields and methods on an NPC's type.
    template <class T> static void Describe(engine::TypeBuilder<T>& type);

protected:
    // Starts the play dialogue when the game is affordable, else the no-money one.
    void OfferGame(const std::string& playID, const std::string& noMoneyID);
    // Starts the result dialogue and runs onFinished at once; onDialogueOver runs when the dialogue
    // has ended, or at once when it cannot start.
    void CommentResult(const std::string& dialogueID, Action onFinished, Action onDialogueOver);
};

template <class T> void TimedMinigameNPC::Describe(engine::TypeBuilder<T>& type)
{
    type.Field("dialogScript", &TimedMinigameNPC::dialogScript)
        .Field("dialogueInteraction", &TimedMinigameNPC::dialogueInteraction)
        .Field("playCost", &TimedMinigameNPC::playCost)
        .Method("EnableDialogInteraction", &TimedMinigameNPC::EnableDialogInteraction);
}
