/*
 * Hands the entering 2D collider to the handlers bound under "onTriggerEnter2D", with no player
 * filter and no null test.
 */
#include "game/core/relays/OnTriggerEnter2DEvent.h"

void OnTriggerEnter2DEvent::OnTriggerEnter2D(engine::Collider2D* other) { onTriggerEnter2D.Invoke(other); }

void OnTriggerEnter2DEvent::Register()
{
    engine::TypeRegistry::Component<OnTriggerEnter2DEvent>("OnTriggerEnter2DEvent")
        .Field("onTriggerEnter2D", &OnTriggerEnter2DEvent::onTriggerEnter2D);
}
