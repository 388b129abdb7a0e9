/*
 * Hands the 2D collider to the handlers under "onTriggerStay2D" at each call, without a null test.
 */
#include "game/core/relays/OnTriggerStay2DEvent.h"

void OnTriggerStay2DEvent::OnTriggerStay2D(engine::Collider2D* other) { onTriggerStay2D.Invoke(other); }

void OnTriggerStay2DEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerStay2DEvent>("OnTriggerStay2DEvent")
        .Field("onTriggerStay2D", &OnTriggerStay2DEvent::onTriggerStay2D);
}
