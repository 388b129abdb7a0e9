/*
 * Hands the record of a lasting 2D contact to the handlers under "onCollisionStay2D", once for
 * each call it receives.
 */
#include "game/core/relays/OnCollisionStay2DEvent.h"

void OnCollisionStay2DEvent::OnCollisionStay2D(const engine::Collision2D& collision) { onCollisionStay2D.Invoke(collision); }

void OnCollisionStay2DEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionStay2DEvent>("OnCollisionStay2DEvent")
        .Field("onCollisionStay2D", &OnCollisionStay2DEvent::onCollisionStay2D);
}
