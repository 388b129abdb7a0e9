/*
 * Binds one quest's ID and its eight step lists to the names that scene data uses. The lists are
 * only stored here, with no order or timing of their own; null entries in them are skipped when
 * QuestExecutionsExtension runs a list.
 */
#include "game/quests/steps/QuestExecutions.h"

#include "engine/content/TypeRegistry.h"

void QuestExecutions::Register()
{
    engine::TypeRegistry::Record<QuestExecutions>("QuestExecutions")
        .Field("questID", &QuestExecutions::questID)
        .Field("initializeQuest", &QuestExecutions::initializeQuest)
        .Field("startQuest", &QuestExecutions::startQuest)
        .Field("finishQuest", &QuestExecutions::finishQuest)
        .Field("onMorningStartExecution", &QuestExecutions::onMorningStartExecution)
        .Field("onDayStartExecution", &QuestExecutions::onDayStartExecution)
        .Field("onEveningStartExecution", &QuestExecutions::onEveningStartExecution)
        .Field("onNightStartExecution", &QuestExecutions::onNightStartExecution)
        .Field("persistentAfterFinishExecution", &QuestExecutions::persistentAfterFinishExecution);
}
