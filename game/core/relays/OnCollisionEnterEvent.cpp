/*
 * Hands the record of a new contact, by reference and unfiltered, to the handlers bound under
 * "onCollisionEnter".
 */
#include "game/core/relays/OnCollisionEnterEvent.h"

void OnCollisionEnterEvent::OnCollisionEnter(const engine::Collision& collision) { onCollisionEnter.Invoke(collision); }

void OnCollisionEnterEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionEnterEvent>("OnCollisionEnterEvent")
        .Field("onCollisionEnter", &OnCollisionEnterEvent::onCollisionEnter);
}
