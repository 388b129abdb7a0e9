/*
 * Opens a popup window with the configured pages when the trigger is used, and does nothing in a
 * scene without a UIUtilityManager.
 */
#include "game/player/interaction/OnTriggerInteractPopUp.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/UIUtilityManager.h"

// Replaces the base action without calling it, so opening the window is all that happens on use.
void OnTriggerInteractPopUp::Execute()
{
    if (!UIUtilityManager::HasInstance()) return;
    UIUtilityManager::Instance()->ShowPopUpWindow(popupType, popUpContent.PopUpContent(), {}, true,
                                                  popUpContent.allPagesNeedToBeSeenToClose);
}

void OnTriggerInteractPopUp::Register()
{
    engine::TypeRegistry::Component<OnTriggerInteractPopUp>("OnTriggerInteractPopUp")
        .Base<TriggerEventBaseClass>()
        .Field("popUpContent", &OnTriggerInteractPopUp::popUpContent)
        .Field("popupType", &OnTriggerInteractPopUp::popupType);
}
