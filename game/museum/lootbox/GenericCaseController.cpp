/*
 * Builds a case strip and keeps its open button unusable between the two animation callbacks,
 * which are registered by name so that content can bind them to the strip.
 */
#include "game/museum/lootbox/GenericCaseController.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"

namespace Brimlode::Spinvault {

void GenericCaseController::Register()
{
    engine::TypeRegistry::Component<GenericCaseController>("GenericCaseController")
        .Base<Base::CaseController>()
        .Field("openButton", &GenericCaseController::openButton)
        .Method("OpenCase", &GenericCaseController::OpenCase)
        .Method("OnAnimationStarted", &GenericCaseController::OnAnimationStarted)
        .Method("OnAnimationCompleted", &GenericCaseController::OnAnimationCompleted);
}

void GenericCaseController::OnEnable()
{
    // Unlike LootboxController, which builds once, this runs at every enabling; the button is
    // reset too, in case the last slide never reported its end.
    SetUpCase();
    if (openButton) openButton->SetInteractable(true);
}

void GenericCaseController::OnAnimationStarted()
{
    if (openButton) openButton->SetInteractable(false);
}

void GenericCaseController::OnAnimationCompleted()
{
    if (openButton) openButton->SetInteractable(true);
}

} // namespace Brimlode::Spinvault
