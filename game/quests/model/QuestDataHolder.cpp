/*
 * Finds a record by exact ID in a linear search; the pointer refers into the vector and goes stale
 * when records are added.
 */
#include "game/quests/model/QuestDataHolder.h"

#include <algorithm>

QuestData* QuestDataHolder::FindQuestData(const std::string& id)
{
    auto found = std::find_if(QuestDatas.begin(), QuestDatas.end(), [&id](const QuestData& data) { return data.QuestID == id; });
    return found == QuestDatas.end() ? nullptr : &*found;
}

const QuestData* QuestDataHolder::FindQuestData(const std::string& id) const
{
    // The cast only lets both overloads share one search, which changes nothing.
    return const_cast<QuestDataHolder*>(this)->FindQuestData(id);
}
