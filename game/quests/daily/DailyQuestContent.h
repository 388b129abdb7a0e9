#pragma once
#include "game/quests/daily/DailyQuestObjective.h"

#include <vector>

// One possible daily quest: its objectives.
struct DailyQuestContent {
    // Adds the type to the content registry.
    static void Register();

    // The objectives, in order.
    std::vector<DailyQuestObjective> objectives;

    // True when every objective is done.
    bool AllDone() const;
};
