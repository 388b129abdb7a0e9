/*
 * Hands the record of an ended 2D contact, by reference and unfiltered, to the handlers bound
 * under "onCollisionExit2D".
 */
#include "game/core/relays/OnCollisionExit2DEvent.h"

void OnCollisionExit2DEvent::OnCollisionExit2D(const engine::Collision2D& collision) { onCollisionExit2D.Invoke(collision); }

void OnCollisionExit2DEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionExit2DEvent>("OnCollisionExit2DEvent")
        .Field("onCollisionExit2D", &OnCollisionExit2DEvent::onCollisionExit2D);
}
