#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"
#include "game/ui/popups/PopUpWindowContentPerPlatform.h"
#include "game/ui/popups/PopUpWindowType.h"

// A sign: pressing its button opens a paged popup window and pauses the game until it is closed.
class OnTriggerInteractPopUp : public TriggerEventBaseClass {
public:
    // The pages shown.
    PopUpWindowContentPerPlatform popUpContent;
    // The window's look.
    PopUpWindowType popupType = PopUpWindowType::Notice;

    // Opens the window with the pages of the platform, input locked and the game paused.
    void Execute() override;

    // Registers the type and its fields.
    static void Register();
};
