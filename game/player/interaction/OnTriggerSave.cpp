/*
 * Saves the game when its button is pressed, then shows a loader for 2 seconds.
 */
#include "game/player/interaction/OnTriggerSave.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"

void OnTriggerSave::Execute()
{
    TriggerEventBaseClass::Execute();
    // Each manager is checked separately, so a scene without one still runs the other's step.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveAllData(true, false, true);
    if (UIUtilityManager::HasInstance()) UIUtilityManager::Instance()->StartLoaderScreen(2.0f, {}, {}, true);
}

void OnTriggerSave::Register() { engine::TypeRegistry::Component<OnTriggerSave>("OnTriggerSave").Base<TriggerEventBaseClass>(); }
