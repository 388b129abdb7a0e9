/*
 * Chooses one of two step lists by asking the quest manager whether the quest in the arguments has
 * started, then runs that list through QuestExecutionsExtension.
 */
#include "game/quests/steps/HaventStartedOrOnGoingExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/steps/QuestExecutionsExtension.h"

void HaventStartedOrOnGoingExecution::Execute(const Args& args)
{
    const std::string quest = QuestID(args);
    const bool started = QuestManager::HasInstance() && QuestManager::Instance()->IsQuestStarted(quest);
    // Hands over the two IDs rather than args, so the nested steps get a pair built from them.
    QuestExecutionsExtension::ExecuteAll(started ? onGoingExecution : haventStartedExecution, StoryID(args), quest);
}

void HaventStartedOrOnGoingExecution::Register()
{
    engine::TypeRegistry::Record<HaventStartedOrOnGoingExecution>("HaventStartedOrOnGoingExecution")
        .Base<BaseQuestExecution>()
        .Field("haventStartedExecution", &HaventStartedOrOnGoingExecution::haventStartedExecution)
        .Field("onGoingExecution", &HaventStartedOrOnGoingExecution::onGoingExecution);
}
