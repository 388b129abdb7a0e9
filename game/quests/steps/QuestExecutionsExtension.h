#pragma once
#include "game/quests/steps/BaseQuestExecution.h"

#include <string>

// Runs a list of quest steps: each in order, when its test lets it.
class QuestExecutionsExtension {
public:
    // Runs each step with the arguments [storyID, questID], built afresh for its test and for its action.
    static void ExecuteAll(const BaseQuestExecution::List& executions, const std::string& storyID, const std::string& questID);
    // Runs each step with the given arguments (nested lists pass theirs on unchanged).
    static void ExecuteAll(const BaseQuestExecution::List& executions, const BaseQuestExecution::Args& args);
};
