/*
 * Runs the base trigger's action and then asks the screen manager to open the screen named by
 * screenKey; without a manager only the base action happens.
 */
#include "game/museum/lootbox/OnTriggerOpenLootbox.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/screens/GameUIScreensManager.h"

void OnTriggerOpenLootbox::Register()
{
    engine::TypeRegistry::Component<OnTriggerOpenLootbox>("OnTriggerOpenLootbox")
        .Base<TriggerEventBaseClass>()
        .Field("screenKey", &OnTriggerOpenLootbox::screenKey)
        .Method("Execute", &OnTriggerOpenLootbox::Execute);
}

void OnTriggerOpenLootbox::Execute()
{
    TriggerEventBaseClass::Execute();
    if (GameUIScreensManager* screens = GameUIScreensManager::Instance()) screens->Open(screenKey);
}
