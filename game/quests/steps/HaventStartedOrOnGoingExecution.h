#pragma once
#include "game/quests/steps/BaseQuestExecution.h"

// Runs one list while the quest has not started and another once it has.
class HaventStartedOrOnGoingExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Runs while the quest has not started.
    List haventStartedExecution;
    // Runs once the quest has started (progress 0 included).
    List onGoingExecution;

    // Runs the list for the quest of the arguments, with (story ID, quest ID); a scene without a quest manager counts as not started.
    void Execute(const Args& args) override;
};
