#pragma once
#include "game/interface/MarkableTargetID.h"

// One objective of a daily quest: a count of reports of one map target type.
struct DailyQuestObjective {
    // Adds the type to the content registry.
    static void Register();

    // The map target type whose reports count.
    MarkableTargetID objectiveType = MarkableTargetID::ch0Kakek;
    // Reports needed for the objective to be done.
    int completionRequired = 0;
    // Reports counted so far; may exceed the requirement.
    int currCompletion = 0;

    // True once the count has reached the requirement.
    bool IsDone() const { return currCompletion >= completionRequired; }
};
