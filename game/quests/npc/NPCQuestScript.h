#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/model/QuestNPC.h"

#include <optional>
#include <string>

class NPCQuestUtility;

// An NPC that gives one line of story quests, from its starting quest on.
class NPCQuestScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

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
};
