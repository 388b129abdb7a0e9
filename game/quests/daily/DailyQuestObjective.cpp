/*
 * Registers an objective's type, requirement and running count by name; being done is not a field,
 * as IsDone works it out from the two counts.
 */
#include "game/quests/daily/DailyQuestObjective.h"

#include "engine/content/TypeRegistry.h"

void DailyQuestObjective::Register()
{
    engine::TypeRegistry::Record<DailyQuestObjective>("DailyQuestObjective")
        .Field("objectiveType", &DailyQuestObjective::objectiveType)
        .Field("completionRequired", &DailyQuestObjective::completionRequired)
        .Field("currCompletion", &DailyQuestObjective::currCompletion);
}
