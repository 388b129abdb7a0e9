#pragma once
#include "game/quests/model/QuestData.h"

#include <string>
#include <vector>

// The progress records of one quest line.
struct QuestDataHolder {
    // The line: the text of its quests' IDs before their first "-".
    std::string questChain;
    // The records, in the order they joined the line.
    std::vector<QuestData> QuestDatas;

    // The line of a quest ID: the text before its first "-", or the whole ID without one.
    static std::string LineOf(const std::string& questID) { return questID.substr(0, questID.find('-')); }
    // The first record with exactly that ID, or null.
    QuestData* FindQuestData(const std::string& id);
    // The first record with exactly that ID, or null.
    const QuestData* FindQuestData(const std::string& id) const;
};
