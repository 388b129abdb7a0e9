/*
 * Quest step that picks one list of nested steps by the current period of the day and runs it with
 * the same arguments it received. Without a day-night manager nothing runs, not even the fallback
 * list.
 */
#include "game/quests/steps/DayNightExecution.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/quests/steps/QuestExecutionsExtension.h"

void DayNightExecution::Execute(const Args& args)
{
    if (!DayNightManager::HasInstance()) return;
    const List* now = nullptr;
    switch (DayNightManager::Instance()->TimeDay()) {
    case DayPeriod::Morning: now = &morningExecution; break;
    case DayPeriod::Noon: now = &noonExecution; break;
    case DayPeriod::Evening: now = &eveningExecution; break;
    case DayPeriod::Night: now = &nightExecution; break;
    }
    // The fallback replaces an empty period list and never runs in addition to a filled one: at
    // noon, an empty noonExecution runs allOtherTimeExecution, while one with a single step runs
    // just that step.
    QuestExecutionsExtension::ExecuteAll(now && !now->empty() ? *now : allOtherTimeExecution, args);
}

void DayNightExecution::Register()
{
    engine::TypeRegistry::Record<DayNightExecution>("DayNightExecution")
        .Base<BaseQuestExecution>()
        .Field("allOtherTimeExecution", &DayNightExecution::allOtherTimeExecution)
        .Field("morningExecution", &DayNightExecution::morningExecution)
        .Field("noonExecution", &DayNightExecution::noonExecution)
        .Field("eveningExecution", &DayNightExecution::eveningExecution)
        .Field("nightExecution", &DayNightExecution::nightExecution);
}
