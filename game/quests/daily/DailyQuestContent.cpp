/*
 * Registers the objectives list and tests a quest for completion. A quest without objectives
 * counts as done, since all_of is true for an empty list.
 */
#include "game/quests/daily/DailyQuestContent.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

void DailyQuestContent::Register()
{
    engine::TypeRegistry::Record<DailyQuestContent>("DailyQuestContent").Field("objectives", &DailyQuestContent::objectives);
}

bool DailyQuestContent::AllDone() const
{
    return std::all_of(objectives.begin(), objectives.end(), [](const DailyQuestObjective& objective) { return objective.IsDone(); });
}
