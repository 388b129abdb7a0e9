/*
 * Supplies the defaults shared by all interaction triggers: no price or popularity panel on the
 * button, and removal from the player's targeting when disabled. Derived triggers name this class
 * as their base when registering.
 */
#include "game/player/interaction/TriggerEventBaseClass.h"

#include "engine/content/TypeRegistry.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/PlayerInteractScript.h"

void TriggerEventBaseClass::ShowButtonPanels(InteractionButtonScript& button)
{
    button.SetPricePanel(false);
    button.SetPopularityPanel(false);
}

void TriggerEventBaseClass::OnDisable()
{
    if (!PlayerScript::HasInstance()) return;
    // ClearTriggerEvent ignores triggers that are not listed, so this call needs no check. Without
    // it, a disabled trigger would keep its button.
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
