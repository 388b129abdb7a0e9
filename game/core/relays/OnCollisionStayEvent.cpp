/*
 * Hands the record of a lasting contact to the handlers under "onCollisionStay", so they run every
 * physics step.
 */
#include "game/core/relays/OnCollisionStayEvent.h"

void OnCollisionStayEvent::OnCollisionStay(const engine::Collision& collision) { onCollisionStay.Invoke(collision); }

void OnCollisionStayEvent::Register()
{
    engine::TypeRegistry::Component<OnCollisionStayEvent>("OnCollisionStayEvent")
        .Field("onCollisionStay", &OnCollisionStayEvent::onCollisionStay);
}
