/*
 * Walks a step list in order and skips null entries. Each step is tested just before it acts, not
 * all up front, so an earlier step can change whether a later one runs.
 */
#include "game/quests/steps/QuestExecutionsExtension.h"

void QuestExecutionsExtension::ExecuteAll(const BaseQuestExecution::List& executions, const std::string& storyID,
                                          const std::string& questID)
{
    for (const auto& execution : executions) {
        if (!execution) continue;
        if (execution->CanExecute({storyID, questID})) execution->Execute({storyID, questID});
    }
}

void QuestExecutionsExtension::ExecuteAll(const BaseQuestExecution::List& executions, const BaseQuestExecution::Args& args)
{
    for (const auto& execution : executions)
        if (execution && execution->CanExecute(args)) execution->Execute(args);
}
