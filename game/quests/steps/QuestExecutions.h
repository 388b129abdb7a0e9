#pragma once
#include "game/quests/steps/BaseQuestExecution.h"

#include <string>

// The step lists of one quest, run by its story at the quest's moments.
struct QuestExecutions {
    // Adds the type to the content registry.
    static void Register();

    // The quest the lists belong to.
    std::string questID;
    // Runs when the story is initialised with this quest as its current one.
    BaseQuestExecution::List initializeQuest;
    // Runs when the quest starts.
    BaseQuestExecution::List startQuest;
    // Runs when the quest ends.
    BaseQuestExecution::List finishQuest;
    // Runs when the morning begins while this is the story's quest.
    BaseQuestExecution::List onMorningStartExecution;
    // Runs when the noon period begins while this is the story's quest.
    BaseQuestExecution::List onDayStartExecution;
    // Runs when the evening begins while this is the story's quest.
    BaseQuestExecution::List onEveningStartExecution;
    // Runs when the night begins while this is the story's quest.
    BaseQuestExecution::List onNightStartExecution;
    // Runs after finishQuest, and again on every later initialisation of the story.
    BaseQuestExecution::List persistentAfterFinishExecution;
};
