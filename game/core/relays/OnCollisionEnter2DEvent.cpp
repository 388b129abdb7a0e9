/*
 * Hands the record of a new 2D contact, by reference and unfiltered, to the handlers bound under
 * "onCollisionEnter2D".
 */
#include "game/core/relays/OnCollisionEnter2DEvent.h"

void OnCollisionEnter2DEvent::OnCollisionEnter2D(const engine::Collision2D& collision) { onCollisionEnter2D.Invoke(collision); }

void OnCollisionEnter2DEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionEnter2DEvent>("OnCollisionEnter2DEvent")
        .Field("onCollisionEnter2D", &OnCollisionEnter2DEvent::onCollisionEnter2D);
}
