#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>
#include <vector>

// One accepted mini-quest as the saved record keeps it: the quest, the NPC that gave it and its counters.
struct MiniQuestSaveData {
    std::string QuestID;
    std::string NPCID;
    std::vector<float> Progress;
    std::vector<float> MaxProgress;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"QuestID", &MiniQuestSaveData::QuestID}, RecordField{"NPCID", &MiniQuestSaveData::NPCID},
                          RecordField{"Progress", &MiniQuestSaveData::Progress},
                          RecordField{"MaxProgress", &MiniQuestSaveData::MaxProgress}};
    }
    bool operator==(const MiniQuestSaveData&) const = default;
};
