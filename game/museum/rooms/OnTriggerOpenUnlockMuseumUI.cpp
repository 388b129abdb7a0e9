/*
 * Opens the museum unlock screen when the trigger is executed, after the base class has handled
 * the same call.
 */
#include "game/museum/rooms/OnTriggerOpenUnlockMuseumUI.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/screens/GameUIScreensManager.h"

void OnTriggerOpenUnlockMuseumUI::Register()
{
    engine::TypeRegistry::Component<OnTriggerOpenUnlockMuseumUI>("OnTriggerOpenUnlockMuseumUI")
        .Base<TriggerEventBaseClass>()
        .Method("Execute", &OnTriggerOpenUnlockMuseumUI::Execute);
}

void OnTriggerOpenUnlockMuseumUI::Execute()
{
    TriggerEventBaseClass::Execute();
    // Without a screen manager the call ends here and nothing opens.
    if (GameUIScreensManager* screens = GameUIScreensManager::Instance()) screens->OpenMuseumUnlockScreen();
}
