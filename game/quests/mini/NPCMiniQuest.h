#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/quests/mini/MiniQuestHolder.h"

#include <memory>
#include <string>
#include <vector>

class NPCControllerScript;
class NPCIconData;
class QuestDialogScript;

// An NPC that gives mini-quests: talking to it offers one of them at random in its offer cutscene and
// accepts it at the marked line; while the quest runs the NPC cannot be talked to; once completed,
// talking to it plays the hand-in cutscene and claims it.
class NPCMiniQuest : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The sound of an accepted quest.
    static constexpr const char* kAcceptSound = "Quest Mulai";

    // The NPC's identity; its nameStringID is the NPC ID of its quests.
    std::shared_ptr<NPCIconData> npcData;
    // The NPC's controller; taken from the own object when empty.
    engine::Ref<NPCControllerScript> npcController;
    // The cutscene runner; taken from the own object when empty.
    engine::Ref<QuestDialogScript> dialogScript;
    // The mini-quests the NPC can offer.
    std::vector<std::string> QuestIDs;

    // The NPC ID; empty without identity.
    std::string NPCID() const;
    // The NPC's active quest, or null.
    const std::shared_ptr<MiniQuestHolder>& CurrentQuest() const { return _currOnGoingMiniQuest; }
    // Runs when the player talks to the NPC: offers a quest, or hands a completed one in.
    void InteractMiniQuest();
    // Offers a random acceptable quest in its offer cutscene.
    void AcceptAvailableQuest();
    // Hands the completed quest in: the hand-in cutscene, with the claim as it begins.
    void ClaimRewardQuestID();
    // Shows the trigger and the markers for the quest's state.
    void RefreshQuestMarkers();

protected:
    // Runs at the start of the first frame: fills the empty references and waits for the game to be ready.
    void OnStart() override;
    // Runs when the NPC is destroyed: leaves its quest's events.
    void OnDestroyed() override;

private:
    void InitAfterGameReady();
    void SubscribeHolderEvents(bool on);
    void AcceptSelectedMiniQuest();
    void AfterOffer();
    void ClaimWithoutCutscene();

    std::shared_ptr<MiniQuestHolder> _currOnGoingMiniQuest;
    // The accept step ran during the current offer.
    bool accepted_ = false;
    // The quest of the current offer.
    std::string chosenQuestID_;
    std::vector<engine::Connection> holderJoins_;
};
