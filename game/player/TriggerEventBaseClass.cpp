/*
 * Supplies the shared part of interactable triggers: the default button panels, the withdrawal
 * from the player's targeting on disable, and the content registration.
 */
#include "game/player/TriggerEventBaseClass.h"

#include "engine/content/TypeRegistry.h"
#include "game/player/InteractionButtonScript.h"
#include "game/player/PlayerInteractScript.h"
#include "game/player/PlayerScript.h"

void TriggerEventBaseClass::ShowButtonPanels(InteractionButtonScript& button)
{
    button.SetPricePanel(false);
    button.SetPopularityPanel(false);
}

void TriggerEventBaseClass::OnDisable()
{
    // Instance() is dereferenced on the next line, so a missing player has to be ruled out first.
    if (!PlayerScript::HasInstance()) return;
    // Passing this names the trigger that is going away, so the targeting is told before the
    // trigger stops being usable.
    if (PlayerInteractScript* targeting = PlayerScript::Instance()->playerInteractScript.get()) targeting->ClearTriggerEvent(this);
}

void TriggerEventBaseClass::Register()
{
    engine::TypeRegistry::Component<TriggerEventBaseClass>("TriggerEventBaseClass")
        .Field("interactionNameStringID", &TriggerEventBaseClass::interactionNameStringID)
        .Field("interactionNameTextColor", &TriggerEventBaseClass::interactionNameTextColor)
        .Field("canInteractOnMount", &TriggerEventBaseClass::canInteractOnMount)
        .Field("clearInteractionOnInteract", &TriggerEventBaseClass::clearInteractionOnInteract)
        .Method("Execute", &TriggerEventBaseClass::Execute);
}
