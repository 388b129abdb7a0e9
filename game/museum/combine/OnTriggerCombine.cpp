/*
 * Passes a button press on to the altar after the base class has handled it; Interact itself
 * decides whether to combine or refuse, and without an altar only the base handling runs.
 */
#include "game/museum/combine/OnTriggerCombine.h"

#include "engine/content/TypeRegistry.h"
#include "game/museum/combine/MonsterCombineScript.h"

void OnTriggerCombine::Execute()
{
    TriggerEventBaseClass::Execute();
    if (combineScript) combineScript->Interact();
}

void OnTriggerCombine::Register()
{
    engine::TypeRegistry::Component<OnTriggerCombine>("OnTriggerCombine")
        .Base<TriggerEventBaseClass>()
        .Field("combineScript", &OnTriggerCombine::combineScript)
        .Method("Execute", &OnTriggerCombine::Execute);
}
