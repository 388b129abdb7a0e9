/*
 * Hands the record of an ended contact, by reference and unfiltered, to the handlers bound under
 * "onCollisionExit".
 */
#include "game/core/relays/OnCollisionExitEvent.h"

void OnCollisionExitEvent::OnCollisionExit(const engine::Collision& collision) { onCollisionExit.Invoke(collision); }

void OnCollisionExitEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionExitEvent>("OnCollisionExitEvent")
        .Field("onCollisionExit", &OnCollisionExitEvent::onCollisionExit);
}
