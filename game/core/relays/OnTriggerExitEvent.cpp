/*
 * Hands the leaving collider to the bound handlers; unlike OnTriggerEnterEvent, it has no player
 * filter.
 */
#include "game/core/relays/OnTriggerExitEvent.h"

void OnTriggerExitEvent::OnTriggerExit(engine::Collider* other) { onTriggerExit.Invoke(other); }

void OnTriggerExitEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerExitEvent>("OnTriggerExitEvent").Field("onTriggerExit", &OnTriggerExitEvent::onTriggerExit);
}
