/*
 * Turns a press on a display case's trigger into the case's Interact, or into a banner while the
 * tutorial runs. With no TutorialState registered, the press counts as outside the tutorial.
 */
#include "game/museum/cases/OnTriggerInteractDisplay.h"

#include "engine/content/TypeRegistry.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/TutorialState.h"
#include "game/museum/cases/DisplayCaseScript.h"

void OnTriggerInteractDisplay::Register()
{
    engine::TypeRegistry::Component<OnTriggerInteractDisplay>("OnTriggerInteractDisplay")
        .Base<TriggerEventBaseClass>()
        .Field("displayScript", &OnTriggerInteractDisplay::displayScript)
        .Method("Execute", &OnTriggerInteractDisplay::Execute);
}

void OnTriggerInteractDisplay::Execute()
{
    // The base's part runs on either path, also when the tutorial stops the press.
    TriggerEventBaseClass::Execute();
    const TutorialState* tutorial = TutorialState::Registered();
    if (tutorial && tutorial->IsInTutorial()) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kTutorialBannerID, "", true, {}, kBannerSeconds);
        return;
    }
    if (displayScript) displayScript->Interact();
}
