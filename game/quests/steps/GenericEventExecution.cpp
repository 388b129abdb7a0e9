/*
 * Raises whatever the scene data bound to the step's event list; the story and quest arguments are
 * ignored and don't reach the listeners.
 */
#include "game/quests/steps/GenericEventExecution.h"

#include "engine/content/TypeRegistry.h"

void GenericEventExecution::Execute(const Args&) { genericEvent.Invoke(); }

void GenericEventExecution::Register()
{
    engine::TypeRegistry::Record<GenericEventExecution>("GenericEventExecution")
        .Base<BaseQuestExecution>()
        .Field("genericEvent", &GenericEventExecution::genericEvent);
}
