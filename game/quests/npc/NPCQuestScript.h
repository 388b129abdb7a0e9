#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/model/QuestNPC.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class NPCQuestUtility;

// An NPC that gives one line of story quests, from its starting quest on.
class NPCQuestScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The popup the level gate answers on.
    static constexpr const char* kLevelPopup = "Left Popup Text";
    // The level gate's text.
    static constexpr const char* kLevelNotMetID = "quest_level_not_met";

    // The story that plays the NPC's cutscenes; empty for an NPC without story.
    std::string storyID;
    // The first quest of the NPC's line.
    std::string startingQuestID;
    // The NPC's interaction pieces.
    engine::Ref<NPCQuestUtility> questUtility;
    // The quest the NPC offers now, or none.
    std::optional<QuestNPC> _currentQuest;
    // Kept with the content; nothing reads it.
    bool hireNPCAtStart = true;
    // Kept with the content; nothing reads it.
    bool hireNPCAfterFinalQuest = true;
    // Raised when the NPC's whole quest line is claimed.
    engine::EventList<> onFinishQuest;

    // The ID of the first unclaimed quest of the line, none when the line is claimed or there are no quests.
    std::optional<std::string> GetCurrQuestID() const;
    // True when the line's first unclaimed quest has started.
    bool IsQuestStarted() const;
    // Runs once the saved state is applied: takes the line's current quest and shows its markers,
    // or hides everything and raises onFinishQuest when the line is claimed.
    void InitQuestState();
    // Runs when the player talks to the NPC: starts, claims, or hands in at an active interaction.
    void InteractQuestNPC();
    // Runs when the give-item interaction has taken an item: one step of the current quest.
    void ProgressQuestGiveItem();
    // Runs when the pay-money interaction has been paid: completes the current quest.
    void ProgressQuestPayMoney();
    // Re-reads the current quest and shows the trigger and markers for it; hides them at the end of the line.
    void RefreshCurrQuest();
    // Sets up a running give-item quest: hand-in at the interaction until it is complete.
    void RefreshCurrOngoingQuestGiveItem();
    // Sets up a running pay-money quest: payment at the interaction until it is complete.
    void RefreshCurrOngoingQuestPayMoney();

protected:
    // Runs at the start of the first frame: sets the state up once the game is initialised.
    void OnStart() override;

private:
    // Takes the line's first unclaimed quest; false (and hidden pieces) at the end of the line.
    bool TakeCurrentQuest();
    void ShowAvailable();
    void ShowInProgress(const std::string& questID);
    void HideAll();
    void SetTrigger(bool on);
    void RefreshCurrOngoingQuest(bool giveItem);
    // Initialises the NPC's story with the quest (empty at the end of the line); nothing without a story.
    void InitializeStory(const std::string& questID) const;
    // Plays the quest's cutscene through the NPC's story, or its own when it has no story and carries cutscenes.
    void PlayCutscene(const std::string& questID, bool ending);
};
