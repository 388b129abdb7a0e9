#pragma once
#include "game/quests/steps/BaseQuestExecution.h"

// Runs the steps of the current period of the day, or the steps for all other times when that period has none.
class DayNightExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Runs when the current period's list is empty.
    List allOtherTimeExecution;
    // Runs in the morning.
    List morningExecution;
    // Runs at noon.
    List noonExecution;
    // Runs in the evening.
    List eveningExecution;
    // Runs at night.
    List nightExecution;

    // Runs the list of the day/night manager's period with the same arguments; nothing in a scene without one.
    void Execute(const Args& args) override;
};
