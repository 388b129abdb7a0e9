#pragma once
#include "engine/core/Event.h"
#include "game/data/MiniQuestSaveData.h"
#include "game/quests/mini/BaseMiniQuestData.h"
#include "game/quests/mini/MiniQuestState.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// One accepted mini-quest: its data, the NPC that gave it, its counters and state, and the events
// of its changes.
class MiniQuestHolder {
public:
    using Args = BaseMiniQuestData::Args;

    // The quest's data.
    std::shared_ptr<BaseMiniQuestData> MiniQuestData;
    // The nameStringID of the giving NPC.
    std::string NPCID;
    // The counters.
    std::vector<float> CurrentProgress;
    // Their targets.
    std::vector<float> MaxProgress;
    // Where the quest stands.
    ::MiniQuestState MiniQuestState = ::MiniQuestState::Available;
    // Raised when a counter has changed.
    engine::Event<MiniQuestHolder&> onQuestProgressChange;
    // Raised when every counter has reached its target.
    engine::Event<MiniQuestHolder&> onQuestCompleted;
    // Raised when the quest has been claimed.
    engine::Event<MiniQuestHolder&> onQuestClaimed;
    // Raised when the quest is abandoned.
    engine::Event<MiniQuestHolder&> onQuestAbandon;
    // The progress IDs listened to; empty listens to every ID.
    std::set<std::string> ProgressIDHashSet;

    // Takes the data's new counters for the NPC and starts the quest.
    void StartQuest(std::shared_ptr<BaseMiniQuestData> data, const std::string& npcID, const Args& args);
    // Takes saved counters for the NPC and resumes the quest.
    void RestoreQuest(std::shared_ptr<BaseMiniQuestData> data, const std::string& npcID, std::vector<float> current,
                      std::vector<float> maximum);
    // Advances the counters by the data's increments for the report; a change is announced and saved.
    void AddProgress(const std::string& progressID, float amount, const Args& args);
    // Completes the quest once every counter has reached its target.
    void CheckCompleted();
    // True (code 0) when completed and the data allows the claim; code -1 while not completed.
    bool IsClaimable(int& code, const Args& args) const;
    // Claims the quest: its rewards are granted.
    void Claim();
    // Gives the quest up.
    void Abandon(const Args& args);
    // The saved form.
    MiniQuestSaveData ToSaveData() const;
    // The quest ID of the data; empty without data.
    std::string QuestID() const { return MiniQuestData ? MiniQuestData->QuestID() : std::string{}; }
};
