/*
 * Hands a press on the altar's button to the altar, after the base class has done its own part of
 * the interaction.
 */
#include "game/museum/summon/OnTriggerSummon.h"

#include "engine/content/TypeRegistry.h"
#include "game/museum/summon/SummonAreaScript.h"

void OnTriggerSummon::Execute()
{
    TriggerEventBaseClass::Execute();
    if (summonScript) summonScript->Interact();
}

void OnTriggerSummon::Register()
{
    engine::TypeRegistry::Component<OnTriggerSummon>("OnTriggerSummon")
        .Base<TriggerEventBaseClass>()
        .Field("summonScript", &OnTriggerSummon::summonScript);
}
