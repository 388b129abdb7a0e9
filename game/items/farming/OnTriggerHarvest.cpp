/*
 * Runs the base trigger's own Execute first and then has the linked plot harvest; with no plot
 * linked, only the base part happens.
 */
#include "game/items/farming/OnTriggerHarvest.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/items/farming/Land.h"

void OnTriggerHarvest::Execute()
{
    TriggerEventBaseClass::Execute();
    if (land) land->HarvestPlant();
}

void OnTriggerHarvest::Register()
{
    engine::TypeRegistry::Component<OnTriggerHarvest>("OnTriggerHarvest")
        .Base<TriggerEventBaseClass>()
        .Field("land", &OnTriggerHarvest::land);
}
