/*
 * Calls the static Register of the button, pop-up, screen, settings, map and marker types from a
 * single function. For UIUtilityManager that call describes its fields and methods to the type
 * registry, while UtilityOverlays instead creates one static object and joins it to two
 * registrations.
 */
#include "game/ui/RegisterGameUiTypes.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/UtilityOverlays.h"
#include "game/ui/map/MapImageEvents.h"
#include "game/ui/map/MapMarkerPathAgentScript.h"
#include "game/ui/map/MapMarkerScript.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/map/MapStuffSceneInstance.h"
#include "game/ui/map/MarkablePlaceListScript.h"
#include "game/ui/map/MarkablePlaceScript.h"
#include "game/ui/map/MinimapCameraScript.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/popups/PopUpWindowContent.h"
#include "game/ui/popups/PopUpWindowContentPerPlatform.h"
#include "game/ui/popups/PopUpWindowPageScript.h"
#include "game/ui/rewards/RedeemCodeScript.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/MainMenuManager.h"
#include "game/ui/screens/SettingsScript.h"
#include "game/ui/widgets/ButtonWithSound.h"

void RegisterScreenTypes()
{
    ButtonWithSound::Register();
    OpenClosePopUp::Register();
    GameUIScreensManager::Register();
    PopUpWindowContent::Register();
    PopUpWindowContentPerPlatform::Register();
    PopUpWindowPageScript::Register();
    SettingsScript::Register();
    RedeemCodeScript::Register();
    MainMenuManager::Register();
    UIUtilityManager::Register();
    // UtilityOverlays looks up the UIUtilityManager instance on each request and not while
    // registering, so it does not depend on the line above having run first.
    UtilityOverlays::Register();
    MapImageEvents::Register();
    MapMarkerScript::Register();
    MapMarkerPathAgentScript::Register();
    MapScreenScript::Register();
    MapStuffSceneInstance::Register();
    MarkablePlaceScript::Register();
    MarkablePlaceListScript::Register();
    MinimapCameraScript::Register();
}
