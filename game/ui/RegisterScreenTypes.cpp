#include "game/ui/ButtonWithSound.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MapImageEvents.h"
#include "game/ui/MapMarkerPathAgentScript.h"
#include "game/ui/MapMarkerScript.h"
#include "game/ui/MapScreenScript.h"
#include "game/ui/MapStuffSceneInstance.h"
#include "game/ui/MarkablePlaceListScript.h"
#include "game/ui/MarkablePlaceScript.h"
#include "game/ui/MinimapCameraScript.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/PopUpWindowContent.h"
#include "game/ui/PopUpWindowContentPerPlatform.h"
#include "game/ui/PopUpWindowPageScript.h"
#include "game/ui/RegisterGameUiTypes.h"
#include "game/ui/SettingsScript.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/UtilityOverlays.h"

void RegisterScreenTypes()
{
    ButtonWithSound::Register();
    OpenClosePopUp::Register();
    GameUIScreensManager::Register();
    PopUpWindowContent::Register();
    PopUpWindowContentPerPlatform::Register();
    PopUpWindowPageScript::Register();
    SettingsScript::Register();
    MainMenuManager::Register();
    UIUtilityManager::Register();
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
